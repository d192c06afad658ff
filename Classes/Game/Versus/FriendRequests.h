// What the player can ask of the server about other players. Every answer renews the game manager's friend lists.
#pragma once

#include <string>

#include "Game/Records/UserFriendData.h"
#include "System/EngineNames.h"

void refreshFriends();

/// These two first ask the player, in a dialog that stays until the server has answered. `label` is its button.
void confirmFriendScript(const UserFriendData& other, const std::string& label, const std::string& script);
void confirmFriendRequest(const UserFriendData& other, Callback onSent);
