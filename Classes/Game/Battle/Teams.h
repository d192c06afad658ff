// Filling a battle's record with teams. A member's cards beyond the 25th are left out.
#pragma once

#include <string>
#include <vector>

#include "Game/Battle/BattleData.h"
#include "System/MasterRow.h"

struct UserCharaData;

inline constexpr const char* kDefaultWinCondition = "相手チームのHPを0にする";

/// Puts one member in place. The side's HP is set apart.
void setTeamMember(BattleData& record, int side, int member, int charaId, int attack, const std::vector<int>& cards);
/// Gives the side that much HP, and that maximum.
void setTeamHp(BattleData& record, int side, int hp);

/// The cards that the character takes into battle, in the order of its master row.
std::vector<int> equippedCards(const UserCharaData& chara);
/// Puts one of the player's characters on the player's side, and adds its HP to the team's.
void addOwnedMember(BattleData& record, int member, const UserCharaData& chara);
/// The player's side from one of the decks, whose number is also its deck type. Members keep their slots.
void setDeckTeam(BattleData& record, int deck);
/// The opponent's side from a row of "spot_enemy".
void setEnemyTeam(BattleData& record, int spotEnemyId);

/// What the player has to do, from a row with "clear_type" and "clear_param": an enemy team or a season's rules.
std::string winConditionText(const Row& rules);
