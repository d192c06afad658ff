/*
 * Checks the drawing odds of each gacha type in the masters by working out the expected
 * percentages separately and comparing them with the counts of many draws.
 */
#include "Game/Gacha/GachaOdds.h"

#include <cmath>

#include "System/MasterData.h"
#include "tests/support/GameTest.h"

using GachaOddsTest = LoggedInTest;

TEST_F(GachaOddsTest, ManyDrawsMatchTheWeightsOfEveryType) {
    constexpr int kDraws = 50'000;
    for (const auto& [typeId, type] : masterTable("gacha_type")) {
        const auto rarityOf = [](int id) { return convertInteger(masterRow("chara", id), "rare"); };
        std::map<int, int> poolSize;
        for (const int id : convertIntegerList(type, "chara")) ++poolSize[rarityOf(id)];
        std::map<int, double> percent;
        for (const int id : convertIntegerList(type, "chara")) {
            // A rarity's percentage is shared equally by its characters: 60 percent among three
            // gives 20 each. Specials get their own percentage on top.
            percent[id] = convertFloat(type, "rare_" + std::to_string(rarityOf(id))) / poolSize[rarityOf(id)];
        }
        const std::vector<int> specials = convertIntegerList(type, "special_chara");
        for (std::size_t i = 0; i < specials.size(); ++i)
            percent[specials[i]] += convertIntegerList(type, "special_percent")[i];

        const GachaOdds odds = GachaOdds::of(type).value();
        std::map<int, int> drawn;
        for (int i = 0; i < kDraws; ++i) ++drawn[odds.draw()];

        // Must come before the loop, where drawn[id] would add missing characters as zeros.
        EXPECT_EQ(drawn.size(), percent.size());
        for (const auto& [id, share] : percent) {
            const double expected = kDraws * share / 100;
            // Allows four standard deviations: a share of 2 percent expects 1000 draws, give or
            // take about 126.
            EXPECT_NEAR(drawn[id], expected, 4 * std::sqrt(expected)) << "type " << typeId << ", character " << id;
        }
    }
}
