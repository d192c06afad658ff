// What cards do to capsules, HP, action points and hands, with the numbers worked out by hand.
#include "Game/ScreenStack.h"
#include "tests/battle/RulesTest.h"

namespace {

using testing::ElementsAre;

class EffectsTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // Needs the base SetUp first, which registers the folder that the script is written to.
        // The card gets the default row, cost 10 and played at once, and the tests then swap only
        // its script through playScript.
        defineCard(0, {});
    }
};

// The attacker has 100 attack and the capsules 50 (of its power-up type, so worth 75), 21, and a sealed 900.
TEST_F(EffectsTest, DamageIsCapsulesPlusAttackThroughTheDefendersBuffs) {
    // Slot 2 is sealed, so asking for it must take nothing. If the seal failed, its 900 would show
    // up in the damage.
    const std::string takeAll = "for i = 0, 2 do selectCapsuleNumber(b, me, i) end ";
    // Fractions are dropped at the end: (100 + 21) * 1.5 = 181.5 gives 181. Buff kind 1
    // multiplies, kind 2 adds, and kind 0 replaces the result outright. The addition comes before
    // the product even when it was set later, so (100 - 31) * 1.5 = 103.5 gives 103 and not 119.
    // The damage stops at 0 below and at the HP left above.
    const struct {
        std::string script;
        int damage, energy;
    } cases[] = {
        {"attack(b, me, 0)", 100, 10},
        {takeAll + "attack(b, me, 0)", 196, 50},
        {takeAll + "unselectCapsuleNumber(b, me, 0) attack(b, me, 0, 1.5)", 181, 21},
        {"selectCapsuleNumber(b, foe, 0) attack(b, me, 0)", 130, 30},
        {"changePowerup(b, me, 1) " + takeAll + "attack(b, me, 0)", 181, 50},
        {"setDamage(b, me, 7) attack(b, me, 0, 0.25)", 26, 10},
        {"attack(b, me, 0, 0)", 0, 10},
        {"setBuffDamage(b, foe, 1, 0.5) setBuffDamage(b, foe, 1, 0.5) attack(b, me, 0)", 25, 10},
        {"setBuffDamage(b, foe, 1, 1.5) setBuffDamage(b, foe, 2, -31) attack(b, me, 0)", 103, 10},
        {"setBuffDamage(b, foe, 1, 9) setBuffDamage(b, foe, 0, 3) attack(b, me, 0)", 3, 10},
        {"setBuffDamage(b, foe, 2, -500) attack(b, me, 0)", 0, 10},
        {"setBuffReflect(b, foe) attack(b, me, 0)", 100, 10},
        {"attack(b, me, 0, 1e25)", 10000, 10},
    };
    for (const auto& [script, damage, energy] : cases) {
        // A new battle for each row, because buffs, lost HP and the changed power-up type would
        // carry over into the next one.
        TestBattle& battle = startAtHand();
        battle.setCapsules(kPlayer, {{50, 0}, {21, 1}, {.value = 900, .type = 2, .noSelect = 1}});
        battle.setCapsules(kOpponent, {{30, 3}});
        playScript(kPlayer, script);
        EXPECT_THAT(battle.m_hp_now, ElementsAre(10000, 10000 - damage)) << script;
        // Where capsules were taken, the energy is the largest face value among them, neither
        // their sum nor the multiplied value: 50 and 21 give 50, although the 50 added 75 to the
        // damage. With none taken it is 10.
        EXPECT_EQ(battle.getEne(kPlayer), energy) << script;
    }
    // This reads the battle of the last row, whose huge factor took the whole 10000 HP, so that
    // row has to stay last.
    EXPECT_EQ(battle().getState(), BattleMode::Win);
    // The product is 0.4, which plain truncation would turn into no hit at all.
    EXPECT_EQ(hitAmount(4, 0.1f), 1);
}

TEST_F(EffectsTest, TakenCapsulesMakeRoomForNewOnesOfTheNewSize) {
    TestBattle& battle = startAtHand();
    battle.setCapsules(kPlayer, {{1, 0}, {500, 1}, {2, 2}, {3, 3}, {4, 0}, {5, 1}, {6, 2}});
    playScript(kPlayer, "selectCapsuleNumber(b, me, 1) selectCapsuleNumber(b, me, 3) getSelectCapsule(b, me)");

    std::vector<int> values;
    for (const OtaData& capsule : battle.m_ota[kPlayer]) values.push_back(capsule.value);
    const auto fresh = testing::AllOf(testing::Ge(400), testing::Le(600));
    // Slots 1 and 3 are gone, the rest moved left in their old order, and the two new ones came in
    // at the right end. The new values lie within 100 of the 500 that was taken, so they follow it
    // and not the small values left in the row.
    EXPECT_THAT(values, ElementsAre(1, 2, 4, 5, 6, fresh, fresh));
}

// The other shakes give way to one that runs already; this one joins it.
TEST_F(EffectsTest, TheFirstCapsuleTakenShakesTheScreenThoughItMovesAlready) {
    TestBattle& battle = startAtHand();
    battle.setCapsules(kPlayer, {{1, 0}, {2, 1}});
    Node& root = screens().root();
    const Vec2 rest = root.position();
    // An action that moves nothing: it only makes the root busy, so a change of position can come
    // from the shake alone.
    root.run(act::delay(1000));
    bool moved = false;
    // Called for the length of each frame, which makes it a place to look at the root while the
    // card is still playing. Checking after playScript would be too late, as the root is back at
    // rest by then.
    frameSeconds = [&] {
        moved = moved || root.position() != rest;
        return 1.0f / 60;
    };
    playScript(kPlayer, "selectCapsuleNumber(b, me, 0) selectCapsuleNumber(b, me, 1) getSelectCapsule(b, me)");
    // The delay would run on for 1000 seconds. The position is compared after the stop, so a shake
    // must have put the root back by itself.
    root.stopAllActions();
    EXPECT_TRUE(moved);
    EXPECT_EQ(root.position(), rest);
}

// The opponent's first capsule is a 10 of type 0, and its second a 2 of type 2.
TEST_F(EffectsTest, LocksRefuseTheirOwnKindOfChange) {
    // The fields of OtaData after value and type are the locks, in the order noUp, noSelect,
    // noChange. NoUp refuses the 15 but lets the 5 through, and a negative number becomes 0. After
    // a deletion the 2 ends up in slot 0 with its value intact, so the row closes up only after
    // the later change to 15. An exchange with a locked capsule goes through, and the lock travels
    // with it.
    const struct {
        const char* script;
        OtaData first;
    } cases[] = {
        {"changeCapsuleNumber(b, foe, 0, 15) changeCapsuleType(b, foe, 0, 3)", {15, 3}},
        {"changeCapsuleNumber(b, foe, 0, -4)", {0, 0}},
        {"deleteCapsule(b, foe, 0) changeCapsuleNumber(b, foe, 0, 15)", {2, 2}},
        {"setBuffCapNoUp(b, foe, 0, 2) changeCapsuleNumber(b, foe, 0, 15)", {10, 0, 2, 0, 0}},
        {"setBuffCapNoUp(b, foe, 0, 2) changeCapsuleNumber(b, foe, 0, 5)", {5, 0, 2, 0, 0}},
        {"setBuffCapNoSelect(b, foe, 0, 1) selectCapsuleNumber(b, foe, 0)", {10, 0, 0, 1, 0}},
        {"setBuffCapNoChange(b, foe, 0, 1) changeCapsuleNumber(b, foe, 0, 5) changeCapsuleType(b, foe, 0, 1) "
         "deleteCapsule(b, foe, 0) deleteJumpCapsule(b, foe, 0, me, 0)",
         {10, 0, 0, 0, 1}},
        {"setBuffCapNoChange(b, foe, 1, 1) exchangeCapsule(b, foe, 0, foe, 1)", {2, 2, 0, 0, 1}},
    };
    // One battle serves the whole table, since setCapsules rewrites the row each time. The eight
    // cards cost 10 each, so the player's 100 action points last; more than ten rows would need a
    // new battle or another turn.
    TestBattle& battle = startAtHand();
    for (const auto& [script, first] : cases) {
        battle.setCapsules(kOpponent, {{10, 0}, {2, 2}});
        playScript(kPlayer, script);
        EXPECT_EQ(battle.m_ota[kOpponent][0], first) << script;
    }

    // Locks count down when their own side's turn ends. The player's turn leaves them at 2 and 1,
    // the opponent's takes them to 1 and 0.
    battle.setCapsules(kOpponent, {{10, 0, 2, 1, 0}});
    endTurn(kPlayer);
    EXPECT_EQ(battle.m_ota[kOpponent][0], (OtaData{10, 0, 2, 1, 0}));
    endTurn(kOpponent);
    EXPECT_EQ(battle.m_ota[kOpponent][0], (OtaData{10, 0, 1, 0, 0}));
}

// The card itself costs 10.
TEST_F(EffectsTest, ActionPointsAndHpStayWithinTheirBounds) {
    // The card is paid for after its script has run: setCost to 30 leaves 20, and 500 is first cut
    // to the limit of 100 and leaves 90. The limit is (100 + 10) * 1.5 = 165, and raising it
    // grants no points, while lowering it to 80 cuts them at once, leaving 70. setHp stops at 1,
    // so it cannot knock a side out. endScript does not spare the cost.
    const struct {
        const char* script;
        int cost, costMax, hp;
    } cases[] = {
        {"setCost(b, me, 30)", 20, 100, 10000},
        {"setCost(b, me, 500)", 90, 100, 10000},
        {"setCostMax(b, me, 60)", 50, 60, 10000},
        {"setBuffCostMax(b, me, 1, 1.5) setBuffCostMax(b, me, 2, 10)", 90, 165, 10000},
        {"setBuffCostMax(b, me, 1, 1.5) setBuffCostMax(b, me, 0, 80)", 70, 80, 10000},
        {"setHp(b, me, -5)", 90, 100, 1},
        {"setHp(b, me, 5) setHp(b, me, 99999)", 90, 100, 10000},
        {"endScript(b, me)", 90, 100, 10000},
    };
    for (const auto& [script, cost, costMax, hp] : cases) {
        TestBattle& battle = startAtHand();
        playScript(kPlayer, script);
        EXPECT_THAT((std::array{battle.getCost(kPlayer), battle.getCostMax(kPlayer), battle.getHp(kPlayer)}),
                    ElementsAre(cost, costMax, hp))
            << script;
    }
}

// The player takes damage times 0, and the opponent's limit drops by 40. Both are set in the
// player's turn but must end at different moments, each when the turn of the side that bears it
// comes round.
TEST_F(EffectsTest, ABuffLastsUntilItsSidesNextTurn) {
    TestBattle& battle = startAtHand();
    playScript(kPlayer, "setBuffDamage(b, me, 1, 0) setBuffCostMax(b, foe, 2, -40)");
    endTurn(kPlayer);
    // The limit is back at 100 when the opponent may act, but the 40 points cut by the buff are
    // not returned with it. They are back only by the time the player moves again.
    EXPECT_EQ(battle.getCost(kOpponent), 60);
    EXPECT_EQ(battle.getCostMax(kOpponent), 100);
    EXPECT_TRUE(battle.at("effect_0/reflect").isVisible());
    playScript(kOpponent, "attack(b, me, 0)");
    EXPECT_EQ(battle.getHp(kPlayer), 10000);

    endTurn(kOpponent);
    EXPECT_THAT(battle.m_cost, ElementsAre(100, 100));
    EXPECT_EQ(battle.m_buff[kPlayer], SideBuffs{});
    EXPECT_FALSE(battle.at("effect_0/reflect").isVisible());
}

TEST_F(EffectsTest, DelayedCardsFireInTheirTurnsForFree) {
    const struct {
        int side;
        CardTiming timing;
        int turns;
        /// How often it has acted by the side's hand phase of each turn.
        std::vector<int> fired;
    } cases[] = {
        {kPlayer, CardTiming::Later, 2, {0, 0, 1, 1, 1}},     {kOpponent, CardTiming::Later, 2, {0, 0, 0, 1, 1}},
        {kPlayer, CardTiming::EveryTurn, 3, {1, 2, 3, 3, 3}}, {kOpponent, CardTiming::EveryTurn, 3, {1, 2, 3, 4, 4}},
        {kPlayer, CardTiming::EveryTurn, 1, {1, 1, 1, 1, 1}},
    };
    // Firing starts with the playing itself for EveryTurn, so turns = 1 means once and no more.
    // With the same number of turns, the opponent's Later card acts one turn further on than the
    // player's, and its EveryTurn card acts once more.
    for (const auto& [side, timing, turns, fired] : cases) {
        defineCard(1, {.cost = 30, .timing = timing, .turns = turns}, "attack(b, me, 0)");
        TestBattle& battle = startAtHand();
        runToHand(side);
        playCard(side, 1);
        // Two copies wait side by side, so one that replaced the other would do only half the
        // damage expected below.
        playCard(side, 1);
        for (int turn = 0; turn < std::ssize(fired); ++turn) {
            SCOPED_TRACE(sret("side %d, timing %d, turn %d", side, timing, turn));
            // Two cards of 100 attack: after three firings the other side has 10000 - 600 = 9400
            // HP. The two cost 60 in the first turn and leave 40; in later turns the points stay
            // at 100 although the cards still fire.
            EXPECT_EQ(battle.getHp(otherSide(side)), 10000 - 2 * 100 * fired[turn]);
            EXPECT_EQ(battle.getCost(side), turn == 0 ? 40 : 100);
            endTurn(side);
            runToHand(side);
        }
    }
}

TEST_F(EffectsTest, CardsLeaveAHandWithoutBeingLostOrDoubled) {
    TestBattle& battle = startAtHand();
    battle.setHand(kOpponent, {1, 2, 3});
    battle.m_stock[kOpponent] = {{4, 0, 0}};
    // Card 1 is deleted, so the first stockCard finds slot 0 empty and does nothing, like the one
    // for slot 4. Only card 3 goes back, behind card 4. The hand does not close up: card 2 stays
    // in slot 1.
    playScript(kPlayer, "deleteCard(b, foe, 0) stockCard(b, foe, 0) stockCard(b, foe, 2) stockCard(b, foe, 4)");
    EXPECT_EQ(battle.m_hand[kOpponent], (BattleData::Hand{{{}, {2, 0, 0}}}));
    EXPECT_THAT(battle.m_stock[kOpponent], ElementsAre(CardData{4, 0, 0}, CardData{3, 0, 0}));

    // The hand's card 2 joins cards 4 and 3, and five slots are dealt from those three, which
    // leaves two slots empty and nothing in the stock. The order of the deal is left open.
    playScript(kPlayer, "reCard(b, foe, 1, 1, 1, 1, 1)");
    EXPECT_THAT(battle.m_hand[kOpponent], testing::UnorderedElementsAre(CardData{2, 0, 0}, CardData{3, 0, 0},
                                                                        CardData{4, 0, 0}, CardData{}, CardData{}));
    EXPECT_TRUE(battle.m_stock[kOpponent].empty());
}

}  // namespace
