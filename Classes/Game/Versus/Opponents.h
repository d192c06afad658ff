// The two sources of a versus battle's other side: the message of another device, and the computer's teams.
#pragma once

#include <optional>

#include "Game/Battle/BattleData.h"
#include "Game/Records/UserFriendData.h"
#include "realtime/Object.h"

struct UserData;

/// What a device tells its opponent before the battle: its own side of the record, and who is playing.
realtime::Hashtable battleDataMessage(const BattleData& record, const UserData& user);
/// Fills the opponent's side from that message and returns the sender. A message that no honest device sends gives
/// nothing, and leaves the record as it was.
std::optional<UserFriendData> readBattleDataMessage(const realtime::Hashtable& message, BattleData& record);

/// A row of "player_enemy" from the half that suits the rank.
int drawComputerOpponent(int rank);
/// To the rest of the game, the computer's teams are players like any other.
UserFriendData computerOpponent(int row);
/// Fills the opponent's side with the first `members` of that team.
void setComputerTeam(BattleData& record, int row, int members);
