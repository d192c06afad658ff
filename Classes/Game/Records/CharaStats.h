// A character's attack and HP, and the names of what training raises.
#pragma once

#include <array>

/// The training parameters: power, intel, physical, appearance, delusion.
inline constexpr std::array s_param_name{"筋力", "知識", "体力", "容姿", "妄想"};
inline constexpr std::array s_rank_name{"E", "D", "C", "B", "A", "S"};

/// The level cap of the character's rarity.
int charaMaxLevel(int masterId);

/// Attack and HP at a level, on the character's growth curve.
int charaAtk(int masterId, int level);
int charaHp(int masterId, int level);

/// What `abilityLevel` levels in a row of "traning_lvup" add.
int charaTlvAtk(int row, int abilityLevel);
int charaTlvHp(int row, int abilityLevel);
