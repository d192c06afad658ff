/*
 * Turns the master row of one draw type into a list of weights and draws from it. The first seven
 * weights belong to rarities 0 to 6 and the rest to the special characters in their listed order,
 * so a single drawn index tells which kind was hit. The row is checked while the lists are filled,
 * and an object is handed out only if no problem was found, which is why draw makes no checks of
 * its own.
 */
#include "Game/Gacha/GachaOdds.h"

#include <algorithm>

#include "Game/Records/PlayerRecords.h"
#include "System/Format.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/Random.h"
#include "core/Fault.h"

std::optional<GachaOdds> GachaOdds::of(const Row& type) {
    GachaOdds odds;
    const char* problem = odds.read(type);
    if (!problem) return odds;
    const std::string message = sret("gacha_type row %d: %s", type.id(), problem);
    gameLog(message);
    engine::reportFault(message);
    return std::nullopt;
}

const char* GachaOdds::read(const Row& type) {
    for (const int id : convertIntegerList(type, "chara")) {
        const Row& chara = masterRow("chara", id);
        const int rare = convertInteger(chara, "rare");
        if (chara.empty() || rare < 0 || rare >= kRarities)
            return "a character is unknown, or its rarity is not 0 to 6";
        m_charasByRarity[rare].push_back(id);
    }
    for (int rare = 0; rare < kRarities; ++rare) {
        m_weights.push_back(convertFloat(type, sret("rare_%d", rare)));
        if (m_weights.back() != 0 && m_charasByRarity[rare].empty()) return "a rarity has a weight but no character";
    }

    m_specials = convertIntegerList(type, "special_chara");
    const std::vector<int> specialWeights = convertIntegerList(type, "special_percent");
    // Special characters beyond the last weight are accepted, but they get no entry in m_weights.
    if (m_specials.size() < specialWeights.size()) return "a special weight has no character";
    if (std::ranges::any_of(m_specials, [](int id) { return masterRow("chara", id).empty(); })) {
        return "a special character is unknown";
    }
    m_weights.insert(m_weights.end(), specialWeights.begin(), specialWeights.end());
    if (std::ranges::min(m_weights) < 0 || std::ranges::max(m_weights) <= 0) return "the weights are negative or all 0";
    return nullptr;
}

int GachaOdds::draw() const {
    const auto anyOf = [](const std::vector<int>& ids) {
        return ids[Random::getRandom(static_cast<int>(ids.size()) - 1, 0)];
    };
    const int drawn = Random::getRandomCheatNum(m_weights);
    // Index 8 means m_specials[1], while index 3 picks one of the characters of rarity 3.
    const int id = drawn >= kRarities ? m_specials[drawn - kRarities] : anyOf(m_charasByRarity[drawn]);
    // The hero's forms are never drawn.
    return std::max(id, PlayerRecords::kMainOtaCount);
}
