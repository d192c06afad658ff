// Cards, capsules and enemies on the real battle layout, with no battle to drive them.
#include "Game/Battle/Capsule.h"
#include "Game/Battle/Card.h"
#include "Game/Battle/CardPopup.h"
#include "Game/Battle/Enemy.h"
#include "Game/ScreenStack.h"
#include "System/Screen.h"
#include "anim/Player.h"
#include "engine/render/Shader.h"
#include "engine/text/BitmapText.h"
#include "tests/support/GameTest.h"

namespace {

class BattlePiecesTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        layout = &screens().openFading<Layer>().add(loadLayout("Battle.csb"), "menu");
    }

    Capsule& capsule(const OtaData& data, int side = kPlayer) {
        auto& node = layout->at(sret("cap_main_%d", side)).add(create<Capsule>());
        node.Setting(2, data, side);
        node.defaultAnime();
        return node;
    }

    Card& card(int side, int slot) {
        auto& node = layout->at(sret("card_main_%d", side)).add(create<Card>());
        node.Setting({0, 0, 0}, slot, side == kOpponent, side);
        return node;
    }

    // Steps until the piece is ready, but for at most 200 frames, so that a motion that never ends
    // fails the test instead of hanging it.
    template <class Piece>
    void settle(const Piece& piece) {
        for (int frame = 0; frame < 200 && !piece.isReady(); ++frame) session.step();
        EXPECT_TRUE(piece.isReady());
    }

    Node* layout = nullptr;
};

TEST_F(BattlePiecesTest, ACapsuleCountsToItsNewValueAndShowsItsLocks) {
    Capsule& node = capsule({.value = 0, .type = 1, .noSelect = 2, .noChange = 1});
    // The capsule already shows 0, so there is nothing to count and it must not become busy.
    node.changeNumber(0);
    EXPECT_TRUE(node.isReady());

    node.changeNumber(100);
    EXPECT_FALSE(node.isReady());
    const Node& coin = *node.findBeneath("coin");
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60; ++frame) {
        session.step();
        const std::string& number = coin.at<BitmapText>("number").string();
        // Records a number when it differs from the last one recorded, so frames that repeat a
        // text add nothing; the starting 0 is left out.
        if (number != "0" && (shown.empty() || shown.back() != number)) shown.push_back(number);
    }
    // The count slows down on its way: from 0 it takes steps of 7, 7, 6 and 6, and it has to land
    // on exactly 100.
    EXPECT_EQ(std::vector(shown.begin(), shown.begin() + 4), (std::vector<std::string>{"7", "14", "20", "26"}));
    EXPECT_EQ(shown.back(), "100");
    EXPECT_TRUE(node.isReady());

    const std::array locks{"up_ng.png", "down_ng.png", "use_ng.png"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(coin.at<Sprite>(sret("debuff_%d", i)).textureName(), locks[i]);
}

TEST_F(BattlePiecesTest, EveryCapsuleMotionEndsOnBothSides) {
    for (int side : kSides) {
        Capsule& node = capsule({10, 0}, side);
        const Vec2 home = node.position();
        node.reCapsule();
        settle(node);
        node.changeNumber(5);
        settle(node);
        node.changeType(3);
        settle(node);
        EXPECT_EQ(node.findBeneath("coin")->at<Sprite>("bg").textureName().substr(0, 17), "ui_battle_icon_03");

        node.selectHitCapsule();
        settle(node);
        EXPECT_EQ(node.parent()->name(), "force_anime_cap");
        Vec2 arrival;
        // The callback notes the centre at the moment it is called, so the check below fails if it
        // comes before the capsule has reached the target, or not at all.
        node.selectShotCapsule({320, 600}, [&] { arrival = node.getCenterPosition(); });
        settle(node);
        EXPECT_EQ(arrival, Vec2(320, 600));
        EXPECT_FALSE(node.isVisible());
        EXPECT_EQ(layout->findBeneath("streak"), nullptr);

        // A shot capsule is hidden, not destroyed: the same node takes new data and must be
        // visible at its old place again.
        node.changeSetting({8, 2});
        EXPECT_TRUE(node.isVisible());
        EXPECT_EQ(node.position(), home);
        node.deleteCapsule();
        settle(node);
        EXPECT_FALSE(node.isVisible());
        EXPECT_TRUE(node.getData().empty());
    }
}

TEST_F(BattlePiecesTest, AMotionThatIsCutShortDoesNotLeaveTheBattleWaiting) {
    Capsule& ball = capsule({10, 0});
    // Starts a count and replaces it before a frame has passed. If the dropped motion still
    // counted as running, isReady would stay false and a battle waiting for it would never go on.
    ball.changeNumber(20);
    ball.defaultAnime();
    EXPECT_TRUE(ball.isReady());

    Card& dealt = card(kPlayer, 0);
    dealt.stageCardDraw();
    dealt.play(CardMotion::Idle);
    EXPECT_TRUE(dealt.isReady());
}

TEST_F(BattlePiecesTest, ACardIsDealtOntoItsButtonAndHiddenByItsRemoval) {
    for (int slot = 0; slot < BattleData::kHandSlots; ++slot) {
        Card& node = card(kPlayer, slot);
        node.stageCardDraw();
        EXPECT_EQ(node.parent()->name(), "force_anime");
        settle(node);
        const Vec2 middle = node.findBeneath("card_main")->worldBounds().center();
        // Compares places in world space instead of node positions, since the card and the button
        // hang under different parents.
        EXPECT_TRUE(layout->at<Widget>(sret("card_main_0_after/button_%d", slot)).isUnder(middle));

        node.deleteCard();
        settle(node);
        EXPECT_FALSE(node.isVisible());
        EXPECT_EQ(node.parent()->name(), "card_main_0");
    }
}

TEST_F(BattlePiecesTest, AnIdleCardIsNotRebuiltAndKeepsItsTintThroughOtherMotions) {
    Card& node = card(kOpponent, 4);
    node.play(CardMotion::Idle);
    node.setColor(166, 166, 166);
    // Holding the reference keeps the old node alive. Otherwise a rebuilt one might get the same
    // address, and the comparison would prove nothing.
    const Ref<Node> idle = node.at("player");
    node.play(CardMotion::Idle);
    EXPECT_EQ(&node.at("player"), idle.get());

    // Another motion does replace the player node, so the tint has to be carried over to the new
    // one; 166 for red, green and blue equals kGray.
    node.play(CardMotion::ToStock);
    EXPECT_NE(&node.at("player"), idle.get());
    EXPECT_EQ(node.at("player").color(), engine::kGray);
}

TEST_F(BattlePiecesTest, TheGlowShaderCompiles) {
    Card& node = card(kPlayer, 0);
    node.play(CardMotion::Idle);
    node.setGlow();
    ASSERT_NE(node.findBeneath("card_main")->at<Sprite>("glow").shader(), nullptr);
    play("wait(0.5)");
    session.draw();
    session.step();
}

TEST_F(BattlePiecesTest, TheEnlargedCardCanBeReopenedWhileItCloses) {
    const CardData shown{1, 0, 0};
    auto& popup = layout->at("card_popup").add(create<CardPopup>());
    popup.Setting(shown);
    popup.start();
    popup.close();
    EXPECT_FALSE(popup.isShowing(shown));
    // Reopens the popup before its closing has had a frame to run. A second later the old closing
    // must not have hidden it.
    popup.start();
    play("wait(1)");
    EXPECT_TRUE(popup.isShowing(shown));
    popup.close();
    play("wait(1)");
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(BattlePiecesTest, AnEnemyHitsAtOnceAndHopsBackHome) {
    Node& place = layout->at("chara/p1/type_1/pos_0");
    const Vec2 home = place.position();
    auto& enemy = place.add(create<Enemy>());
    enemy.Setting(0, false, 0);
    // The move shows in the position of the node that the enemy hangs on, so that is what gets
    // checked.
    enemy.setFrontPosition(0, {320, 460});
    settle(enemy);
    EXPECT_EQ(place.position(), Vec2(320, 460));

    int hits = 0;
    // No frame is stepped before the check: the hit has to arrive inside the call itself, once,
    // with a null player and 1 in the key's integer.
    enemy.behavior(0, [&](anim::Player* player, const anim::UserData& key) { hits += !player && key.integer == 1; });
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(enemy.isReady());

    enemy.setDefaultPosition();
    settle(enemy);
    EXPECT_EQ(place.position(), home);
}

}  // namespace
