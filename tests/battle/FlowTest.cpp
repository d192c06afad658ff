// The order of a turn, the ways in which a battle ends, and that neither depends on the speed of the screen.
#include "Game/AnimeSpeed.h"
#include "tests/battle/RulesTest.h"

namespace {

using testing::ElementsAre;
using FlowTest = RulesTest;

TEST_F(FlowTest, AHandClosesUpAndIsFilledOnlyBetweenTurns) {
    defineCard(2, {.cost = 35});
    TestBattle& battle = startAtHand();
    battle.setHand(kPlayer, {1, 2, 3, 4, 5});
    // Slot 1 holds card 2 and costs 35, and a discard costs 20: 100 - 35 - 20 = 45.
    use(kPlayer, 1);
    act(kPlayer, {Decision::Kind::Discard, 3});
    EXPECT_EQ(battle.getCost(kPlayer), 45);

    // The same turn is ended twice, directly and through endTurn. The opponent must still get its
    // turn instead of being skipped.
    battle.turnend();
    endTurn(kPlayer);
    EXPECT_TRUE(battle.awaits(kOpponent));
    // The gaps stay through the opponent's turn. Only before the player's next hand do cards 1, 3
    // and 5 move together, and two of the stock's zeros fill the end.
    EXPECT_EQ(battle.m_hand[kPlayer], (BattleData::Hand{{{1, 0, 0}, {}, {3, 0, 0}, {}, {5, 0, 0}}}));
    endTurn(kOpponent);
    EXPECT_EQ(battle.m_hand[kPlayer], (BattleData::Hand{{{1, 0, 0}, {3, 0, 0}, {5, 0, 0}, {0, 0, 0}, {0, 0, 0}}}));
    EXPECT_EQ(battle.m_turn, 1);
}

// The only member stands in the third place, the opponent moves first, and neither has a leader.
TEST_F(FlowTest, ASideWithNoCardsLeftSpendsATurnOnANewStock) {
    // The player owns a single card and the opponent two. The member's attack of 70 takes 1000 HP
    // to 930.
    defineCard(0, {}, "attack(b, me, 0)");
    BattleData record;
    for (int side : kSides) {
        setTeamMember(record, side, 2, 0, 70, side == kPlayer ? std::vector{0} : std::vector{0, 0});
        setTeamHp(record, side, 1000);
    }
    record.m_senkou = kOpponent;
    TestBattle& battle = start(record);
    settle();
    EXPECT_TRUE(battle.awaits(kOpponent));
    EXPECT_THAT(battle.m_powerup, ElementsAre(0, 0));

    runToHand(kPlayer);
    use(kPlayer, 0);
    EXPECT_EQ(battle.getHp(kOpponent), 930);
    EXPECT_TRUE(battle.awaits(kPlayer)) << "the turn in which the last card was played goes on";
    endTurn(kPlayer);
    runToHand(kPlayer);
    // The card was played in turn 0. Turn 1 finds neither hand nor stock and goes by without a
    // hand phase, so the next hand comes in turn 2.
    EXPECT_EQ(battle.m_turn, 2);
    // getCard answers whether the slot is filled, not which card is in it: the only card here is
    // number 0.
    EXPECT_EQ(battle.getCard(kPlayer, 0), 1);
}

TEST_F(FlowTest, ADoubleKnockoutIsALoss) {
    defineCard(0, {});
    // The HP are set behind the battle's back, so it notices the knockout only once a card has
    // been played. With both sides at 0, the loss must win over the victory.
    startAtHand().m_hp_now = {0, 0};
    playCard(kPlayer, 0);
    EXPECT_EQ(battle().getState(), BattleMode::Lose);
}

TEST_F(FlowTest, ASurrenderAtAnyMomentEndsTheBattleForGood) {
    defineCard(0, {}, "attack(b, me, 0)");
    // Moves the surrender through the first 24 frames after the card is used, one frame later each
    // time, so that it falls into different steps of the playing.
    for (int delay = 0; delay < 24; ++delay) {
        TestBattle& battle = startAtHand();
        battle.decide(kPlayer, {Decision::Kind::Use, 0});
        runUntil([frames = 0, delay]() mutable { return frames++ == delay; });
        battle.battleForceEnd();
        runUntil([&] { return battle.isOver(); });
        // Watches 30 more frames and stops early if the battle comes back to life, which the state
        // check below would then catch.
        runUntil([&, frames = 0]() mutable { return !battle.isOver() || frames++ == 30; });
        EXPECT_EQ(battle.getState(), BattleMode::Lose) << delay;
    }
}

TEST_F(FlowTest, ADiscardConfirmedAfterTheHandPhaseDoesNothing) {
    TestBattle& battle = startAtHand();
    play("require('battle').flick_down(0)");
    endTurn(kPlayer);
    // Taken after the turn has ended with the question still open, so a difference can only come
    // from the late answer.
    const BattleState before = battle.state();
    play("game.choose('破棄') wait(2)");
    EXPECT_EQ(battle.state(), before);

    endTurn(kOpponent);
    // The counterpart: in the player's own hand phase the same discard does work and takes 20 of
    // the 100 points.
    play("require('battle').discard(0)");
    EXPECT_EQ(battle.getCost(kPlayer), 80);
}

using SpeedTest = BattleTest;

/// Uses what it can pay for, and discards what it cannot.
void playsEveryCard(TestBattle& battle, int side) {
    // Takes the last usable slot. With none usable, it discards slot 0 if the points suffice and a
    // card is there, and otherwise ends the turn, so a side without cards or points does not
    // stall.
    const Battle::Slots usable = battle.usableSlots(side);
    if (!usable.empty()) return battle.decide(side, {Decision::Kind::Use, usable.back()});
    const bool discards = battle.getCost(side) >= kDiscardCost && battle.getCard(side, 0);
    battle.decide(side, {discards ? Decision::Kind::Discard : Decision::Kind::EndTurn, 0});
}

TEST_F(SpeedTest, TheSameDecisionsGiveTheSameBattleAtAnySpeed) {
    // Every real card is dealt to one side or the other.
    BattleData record = duel({}, {});
    const int cardCount = masterCount("behavior");
    for (int side : kSides) {
        for (int member = 0; member < BattleData::kMembers; ++member) {
            std::vector<int> cards;
            // Numbers go round sides and members in steps of 2 * kMembers, so no card is dealt
            // twice: side 1 of member 0 gets 1, 1 + 2 * kMembers and so on.
            for (int id = member * 2 + side; id < cardCount; id += 2 * BattleData::kMembers) cards.push_back(id);
            setTeamMember(record, side, member, 5 + member, 50, cards);
        }
        // High enough that no side should fall before the turn limit, which would cut the run
        // short.
        setTeamHp(record, side, 1'000'000);
    }
    constexpr int kTurns = 12;
    start(record);
    runToEnd(playsEveryCard, kTurns);
    const BattleState expected = battle().state();
    const std::vector<Decision> decisions = battle().decisions();
    // Guards against an empty success: two battles in which hardly anything was decided would also
    // be equal.
    ASSERT_GT(decisions.size(), 40u);

    NetRandom jitter;
    const std::function<float()> even = [] { return 1.0f / 60; };
    const std::function<float()> uneven = [&] { return static_cast<float>(jitter.getRandom(250, 1)) / 1000; };
    // The first pair repeats the recorded conditions and so tests the replay itself. The others
    // change one thing each, the animation speed or the frame length, which then jumps about
    // between 1 and 250 milliseconds.
    for (const auto& [fast, frames] : {std::pair{false, even}, {true, even}, {false, uneven}}) {
        start(record);
        setAnimeSpeed(fast);
        frameSeconds = frames;
        runToEnd(TestBattle::replaying(decisions), kTurns);
        EXPECT_EQ(battle().state(), expected) << (fast ? "double speed" : "normal speed");
    }
}

}  // namespace
