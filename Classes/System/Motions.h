// Putting a sprite animation on screen. A node that changes its motion starts over on a new player, so that nothing
// hung on the old one's parts, and none of its callbacks, carries over.
#pragma once

#include <string>

#include "System/EngineNames.h"
#include "anim/Player.h"

/// A player of the data `dataKey` in the pack `file`, not yet in the scene.
anim::Player& createPlayer(const std::string& file, const std::string& dataKey);
/// Makes `player` the holder's child "player" in place of any earlier one. The holder takes its size.
anim::Player& replacePlayer(Node& holder, anim::Player& player);
/// 0 loops is endless.
void playMotion(anim::Player& player, const std::string& motion, int loops, Callback onEnd = {});
