/*
 * Sells and buys goods through the server's scripts and checks that a request's own price counts
 * only when the master tables agree with it. Each test first sends requests that differ from a
 * valid one in a single respect, then the valid one, and reads coins, stones and items from its
 * answer. A refused request must leave everything in place, since the later totals build on it.
 */
#include "tests/support/ServerFixture.h"

namespace {

class GoodsScriptsTest : public test::ServerFixture {
protected:
    void SetUp() override {
        // Item 0 is the one that can be sold. Item 1 has a price but is of a type that is not for
        // sale, and item 2 has the type but no price. Item 94 is the discount card.
        setMasterTable("goods", {"id", "type", "price"},
                       {{"0", "0", "30"}, {"1", "2", "500"}, {"2", "1", "0"}, {"94", "2", "0"}});
        // Item 0 is offered for 99 coins or for 5 stones; the offer of item 1 is hidden.
        setMasterTable("goods_shop", {"id", "goods_id", "coin", "point", "visible"},
                       {{"0", "0", "99", "0", "1"}, {"1", "0", "0", "5", "1"}, {"2", "1", "1", "0", "0"}});
        m_player = signUp();
    }

    /// The new item's object id.
    std::string give(const test::SignedUpPlayer& player, int masterId) {
        const engine::Json answer = call(player, "goods_add.js", R"("masterId":)" + std::to_string(masterId));
        return answer["usergoods"].elements().back()["objectId"].asString();
    }

    // The number in each member's name counts from l0, and every item puts its own comma in front,
    // so an empty list is still valid.
    static std::string sale(int coins, const std::vector<std::string>& items) {
        std::string members = R"("coin":)" + std::to_string(coins);
        for (std::size_t i = 0; i < items.size(); ++i) members += ",\"l" + std::to_string(i) + "\":\"" + items[i] + '"';
        return members;
    }

    // Amounts travel as strings and the item as a bare number; exactly one of the two amounts is
    // meant to be the price.
    static std::string order(int coins, int stones, int goodsId) {
        return R"("now_point":"0","point":")" + std::to_string(stones) + R"(","coin":")" + std::to_string(coins) +
               R"(","l0":)" + std::to_string(goodsId);
    }

    test::SignedUpPlayer m_player;
};

TEST_F(GoodsScriptsTest, OnlyOwnSellableGoodsAreSoldAndOnlyAtTheirPrice) {
    const std::string item = give(m_player, 0);
    // In turn: a coin too many, one item sold twice, another player's item, a price for nothing,
    // and the two that are not for sale. The calls of give run before the loop, so the player owns
    // items 1 and 2 from here on.
    for (const std::string& members :
         {sale(31, {item}), sale(60, {item, item}), sale(30, {give(signUp(), 0)}), sale(30, {}),
          sale(530, {item, give(m_player, 1)}), sale(0, {give(m_player, 2)})}) {
        EXPECT_TRUE(refuses(m_player, "goods_sell.js", members)) << members;
    }
    // An empty sale for nothing is accepted. The default of -1 tells a missing userCoin from a
    // real 0.
    EXPECT_EQ(call(m_player, "goods_sell.js", sale(0, {}))["userdata"]["userCoin"].asInt(-1), 0);

    const engine::Json answer = call(m_player, "goods_sell.js", sale(30, {item}));
    EXPECT_EQ(answer["userdata"]["userCoin"].asInt(), 30);
    EXPECT_EQ(column(answer["usergoods"], "mid"), (std::vector{1, 2}));
}

TEST_F(GoodsScriptsTest, APurchaseMustMatchAnOfferAndTheDiscountNeedsItsCard) {
    EXPECT_TRUE(refuses(m_player, "goods_buy.js", order(99, 0, 0))) << "no coins yet";
    call(m_player, "insentive_add.js", R"("point":"0","free_point":"0","coin":"200")");
    // Two discounted prices without the card, an item for nothing, the hidden offer, and an item
    // that no offer sells.
    for (const std::string& members :
         {order(79, 0, 0), order(0, 4, 0), order(0, 0, 0), order(1, 0, 1), order(99, 0, 2)})
        EXPECT_TRUE(refuses(m_player, "goods_buy.js", members)) << members;

    call(m_player, "goods_buy.js", order(99, 0, 0));
    give(m_player, 94);
    // With the card a fifth is taken off: 99 becomes 79 and 5 stones become 4.
    call(m_player, "goods_buy.js", order(79, 0, 0));
    // The extra l1 yields nothing: one purchase brings one item, as the list below shows.
    const engine::Json answer = call(m_player, "goods_buy.js", order(0, 4, 0) + R"(,"l1":1)");
    // 200 less 99 less 79.
    EXPECT_EQ(answer["userdata"]["userCoin"].asInt(), 22);
    EXPECT_EQ(answer["userdata"]["userFreePoint"].asInt(), 296);
    EXPECT_EQ(column(answer["usergoods"], "mid"), (std::vector{0, 94, 0, 0}));
}

}  // namespace
