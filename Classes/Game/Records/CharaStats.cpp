/*
 * Works out a character's attack and health at a level from its row of "chara". The row gives the
 * values at level 1 and at the level cap, and its "growth" picks the curve between them, while the
 * cap depends on the rarity.
 */
#include "Game/Records/CharaStats.h"

#include <cmath>

#include "System/Format.h"
#include "System/MasterData.h"
#include "System/Numbers.h"

namespace {

enum class Growth { Linear, Early, Late };

/// Both peers of a battle work this out, so which steps are taken in single precision matters.
double onGrowthCurve(int masterId, int level, std::string_view minColumn, std::string_view maxColumn) {
    const Row& chara = masterRow("chara", masterId);
    const auto min = static_cast<float>(convertInteger(chara, minColumn));
    const auto max = static_cast<float>(convertInteger(chara, maxColumn));
    const auto cap = static_cast<float>(charaMaxLevel(masterId));
    const auto lv = static_cast<float>(level);
    // A cap of 1, or of 0 for an unknown character, would divide by zero below.
    if (cap <= 1) return min;

    // From 100 to 200 with a cap of 11, level 6 is halfway: Linear gives 150, Early 187.5 and Late
    // 125. All three meet at both ends, and any other number in "growth" counts as Late.
    switch (static_cast<Growth>(convertInteger(chara, "growth"))) {
        case Growth::Linear: return std::floor((max - min) / (cap - 1) * (lv - 1) + min);
        case Growth::Early: return max - (max - min) * std::pow(static_cast<double>((lv - cap) / (1 - cap)), 3.0);
        default: return min + (max - min) * std::pow(static_cast<double>((lv - 1) / (cap - 1)), 2.0);
    }
}

}  // namespace

int charaMaxLevel(int masterId) {
    const Row& chara = masterRow("chara", masterId);
    return chara.empty() ? 0 : gameConstant(sret("max_lv_%d", convertInteger(chara, "rare")));
}

int charaAtk(int masterId, int level) {
    return truncated(onGrowthCurve(masterId, level, "min_init_atk", "max_init_atk"));
}

int charaHp(int masterId, int level) {
    return truncated(std::floor(onGrowthCurve(masterId, level, "min_init_hp", "max_init_hp")));
}

int charaTlvAtk(int row, int abilityLevel) {
    // Grows evenly: an "atk" of 3 at ability level 5 gives 15.
    return convertInteger(masterRow("traning_lvup", row), "atk") * abilityLevel;
}

int charaTlvHp(int row, int abilityLevel) {
    return convertInteger(masterRow("traning_lvup", row), "hp") * abilityLevel;
}
