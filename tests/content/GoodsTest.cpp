/*
 * Checks the prices of the shop, its stock of evolution materials and the presents, all from the
 * baked master tables and without a running game.
 */
#include <gtest/gtest.h>

#include <set>

#include "System/MasterData.h"
#include "System/Reward.h"
#include "tests/support/GameData.h"

namespace {

class GoodsContentTest : public testing::Test {
protected:
    GoodsContentTest() { m_data.loadBakedMaster(); }

    test::GameData m_data;
};

TEST_F(GoodsContentTest, NoOfferSellsBackAtAProfitOrHidesItsStonePrice) {
    for (const auto& [id, offer] : masterTable("goods_shop")) {
        const Row& goods = masterRow("goods", convertInteger(offer, "goods_id"));
        ASSERT_FALSE(goods.empty()) << id;
        // The buy button has room for one price.
        const int coins = convertInteger(offer, "coin");
        // The two truths must differ, so an offer costs either coins or points: both at once
        // fails, and so does neither.
        EXPECT_NE(coins > 0, convertInteger(offer, "point") > 0) << id;
        // An offer at 100 coins needs goods that sell for less than 80; at exactly 80 it fails.
        // Offers for points have 0 coins and skip this rule.
        EXPECT_TRUE(coins == 0 || coins * 0.8 > convertInteger(goods, "price")) << id;
    }
}

TEST_F(GoodsContentTest, TheShopSellsEveryEvolutionMaterial) {
    std::set<int> onSale;
    for (const auto& [id, offer] : masterTable("goods_shop")) {
        // Hidden offers do not count, since a player can't buy from them. The set merges several
        // offers of the same goods.
        if (convertInteger(offer, "visible") != 0) onSale.insert(convertInteger(offer, "goods_id"));
    }
    for (const auto& [id, chara] : masterTable("chara")) {
        for (const int material : convertIntegerList(chara, "evolution")) {
            EXPECT_TRUE(onSale.contains(material)) << "character " << id << " needs goods " << material;
        }
    }
}

// A character or an item is granted once, whatever count its line shows.
TEST_F(GoodsContentTest, PresentsOfCharactersAndGoodsComeSingly) {
    for (const auto& [id, present] : masterTable("present_box")) {
        const Reward reward = Reward::fromRow(present);
        // An empty name would leave the present's line blank.
        EXPECT_NE(reward.name(), "") << id;
        EXPECT_TRUE(reward.num == 1 || reward.kind == Reward::Kind::Coins || reward.kind == Reward::Kind::Stones) << id;
    }
}

}  // namespace
