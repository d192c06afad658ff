/*
 * Builds the request from the stored levels plus the gains, so the record must not include those
 * gains yet, or they count twice.
 */
#include "Game/Training/TraningReports.h"

#include <span>

#include "master/Cells.h"

namespace {

std::string joinSums(std::span<const int> levels, std::span<const int> gains) {
    std::vector<int> sums(levels.begin(), levels.end());
    // Gains beyond the last level are dropped, and levels without a gain stay: {3, 5} with {1}
    // gives {4, 5}.
    for (std::size_t i = 0; i < sums.size() && i < gains.size(); ++i) sums[i] += gains[i];
    return master::joinIntegers(sums);
}

}  // namespace

RequestJson charaUpdateRequest(const UserCharaData& chara, const TraningResultData& gains) {
    RequestJson json;
    json.add("charaId", chara.objectId)
        .add("level", chara.level + gains.levelUp)
        .add("card", chara.getCardString())
        .add("tlv", joinSums(chara.abilityLevels, gains.skillLvUp))
        .add("tr_lv", joinSums(chara.traningLevels, gains.menuLvUp));
    return json;
}
