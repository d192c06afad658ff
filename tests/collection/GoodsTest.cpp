/*
 * Checks the description of what goods do, and how the goods screens cope when an item disappears
 * while they are in use. The first test needs only a small table of its own; the others log in
 * with goods 1 and 40 and imitate the loss of an item by feeding a server answer to dataSync.
 */
#include "Game/Collection/GoodsEffect.h"
#include "Game/Collection/GoodsInfo.h"
#include "Game/Collection/TraningGoodsList.h"
#include "Game/GameManager.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "tests/support/GameData.h"
#include "tests/support/GameTest.h"

namespace {

TEST(GoodsEffectTest, WritesEnergyAndGainsAndColoursTheirNumbers) {
    const test::GameData data(
        "CREATE TABLE goods(id, param_desc, cost, power, intel, physical, appearance, delusion);"
        "INSERT INTO goods VALUES (0, '', 3, 2, 0, -1, 0, 7), (1, '夜用', -2, 0, 0, 0, 0, 0), (2, '', 0, 0, 0, 0, 0, "
        "0)");

    const GoodsEffect gain = describeGoodsEffect(0);
    // The physical loss of 1 is left out, as only gains are listed. The three coloured parts are
    // the energy and the two gains.
    EXPECT_EQ(gain.text, "行動力を3回復する \n筋力 +2 妄想 +7 \n");
    ASSERT_EQ(gain.colors.size(), 3u);
    EXPECT_EQ(gain.colors[2].text, "+7");

    const GoodsEffect loss = describeGoodsEffect(1);
    EXPECT_EQ(loss.text, "夜用\n行動力を2消費する \n");
    ASSERT_EQ(loss.colors.size(), 1u);
    EXPECT_EQ(loss.colors[0].color, (Color{38, 73, 157}));

    EXPECT_EQ(describeGoodsEffect(2).text, "");
}

class GoodsScreensTest : public GameTest {
protected:
    void SetUp() override { play("game.log_in_with { goods = { 1, 40 } }"); }

    // Returns an empty string when no such item is held, which a test uses as proof of a sale.
    static std::string itemOf(int masterId) {
        for (const auto& [objectId, item] : playerRecords().getGoodsMap()) {
            if (item.masterId == masterId) return objectId;
        }
        return {};
    }
};

TEST_F(GoodsScreensTest, TheTrainingListReportsEveryHeldItemUnlessItIsGoneByThen) {
    std::vector<std::string> reported;
    auto& list = screens().openFading<TraningGoodsList>();
    list.Setting();
    list.goodsCallback = [&](const std::string& objectId) { reported.push_back(objectId); };
    // The tap on item 1 reports nothing, while holding item 40 does, although it is marked as not
    // usable. The last press stays down on purpose, so that the item can vanish under the finger.
    play(R"(
        local expect, goods = require('expect'), require('goods')
        wait(0.5)
        expect.equal({ goods.mark(1), goods.mark(40) }, { 'free', 'use_ng' })
        tap(goods.cell(1))
        wait(1)
        hold(goods.cell(40), 0.7)
        press(center(goods.cell(1)))
    )");
    EXPECT_EQ(reported, std::vector{itemOf(40)});

    // Drops item 1 before the press has lasted long enough to report it. The wait then outlasts
    // that time, and no second report may follow.
    playerRecords().dataSync(R"({"usergoods":[{"objectId":")" + itemOf(40) + R"(","mid":40}]})");
    play("wait(1) release() require('expect').equal(require('goods').shown(), { 40 })");
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(GoodsScreensTest, ADetailPageOutlastsItsItem) {
    screens().openPage<GoodsInfoMain>(GoodsInfo::kPageName).Setting(itemOf(40));
    playerRecords().dataSync(R"({"usergoods":[]})");
    play("wait(0.2) require('expect').text('status/sell', '100')");
}

TEST_F(GoodsScreensTest, ASaleAnsweredAfterItsListClosedIsStillMerged) {
    // The answer is delayed by a second, so the mode change below closes the list while the sale
    // is still under way.
    play(R"(
        require('collection').open('goods')
        tap(require('goods').cell(40))
        tap('sell_button')
        slow_answers(1)
        game.choose('売却する')
    )");
    game().changeMode(Mode::Menu);
    play("game.wait_for_server()");
    EXPECT_EQ(playerRecords().getUserData().userCoin, 100);
    EXPECT_EQ(itemOf(40), "");
    EXPECT_TRUE(screens().isNoPopup());
}

}  // namespace
