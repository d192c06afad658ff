// Which numbers are drawn, and in which order: two devices stay in step only while this holds.
#include "tests/battle/RulesTest.h"

namespace {

using testing::ElementsAre;
using DrawTest = RulesTest;

template <class Cards>
std::vector<int> idsOf(const Cards& cards) {
    std::vector<int> ids;
    for (const CardData& card : cards) ids.push_back(card.card);
    return ids;
}

// Each side draws 8 numbers to shuffle, 5 to deal, 21 for its capsules, and 21 more that it drops before the first
// hand.
TEST_F(DrawTest, TheOpeningFollowsFromTheSeeds) {
    const std::vector<int> cards{0, 1, 2, 3, 4, 5, 6, 7};
    BattleData record = duel(cards, cards);
    // The second member's cards are all set to 9, and no 9 may turn up: hand and stock together
    // hold the eight cards of the deck.
    record.m_card_id[kPlayer][1].fill(9);
    TestBattle& battle = start(record);
    runToHand(kPlayer);

    using Row = BattleData::CapsuleRow;
    EXPECT_THAT(idsOf(battle.m_hand[kPlayer]), ElementsAre(3, 5, 2, 7, 6));
    EXPECT_THAT(idsOf(battle.m_stock[kPlayer]), ElementsAre(1, 0, 4));
    EXPECT_EQ(battle.m_ota[kPlayer], (Row{{{11, 0}, {9, 2}, {8, 1}, {12, 3}, {12, 0}, {12, 2}, {10, 3}}}));
    EXPECT_THAT(idsOf(battle.m_hand[kOpponent]), ElementsAre(2, 5, 0, 6, 1));
    EXPECT_EQ(battle.m_ota[kOpponent], (Row{{{8, 3}, {10, 2}, {8, 0}, {9, 3}, {8, 2}, {11, 3}, {9, 1}}}));
    // The next number of both generators. A draw too many or too few before this point shifts
    // them, even if the hands and capsules come out right.
    EXPECT_THAT(battle.state().nextDraw, ElementsAre(1172740723u, 3296349503u));
}

TEST_F(DrawTest, ADeckFavoursTheLowestCardOfItsType) {
    using enum SkillKind;
    // Cards 0 and 8 cost 59 and 60, one on either side of the bound for deck type 7. Cards 9 and
    // 10 repeat traits of earlier cards, so a search from the wrong end would find them first.
    const std::vector<CardRow> stock{{59, 4, Attack}, {10, 4, BuildUp}, {10, 4, Guard},  {10, 4, Trick},
                                     {10, 0, Attack}, {10, 1, Attack},  {10, 2, Attack}, {10, 3, Attack},
                                     {60, 4, Attack}, {99, 1, BuildUp}, {10, 4, Guard}};
    for (int id = 0; id < std::ssize(stock); ++id) defineCard(id, stock[id]);
    TestBattle& battle = startAtHand();

    const auto draw = [&](int deckType) {
        battle.m_stock[kPlayer].clear();
        for (int id = 0; id < std::ssize(stock); ++id) battle.m_stock[kPlayer].push_back({id, 0, 0});
        battle.m_ota_type[kPlayer] = deckType;
        battle.m_random[kPlayer].init(1);  // Its first roll is 23.
        return battle.nextCardStockCardKind(kPlayer).card;
    };
    // The last card put into the stock is the one that comes when no favourite does.
    const int top = 10;
    const int favourites[] = {1, 5, 2, 3, 7, 0, 6, 8, 4};

    // A roll equal to the percentage still counts: 23 against 23 draws the favourite, 23 against
    // 22 further down does not. Type 9 has 100 percent, but no card suits it, so it gets the top
    // card.
    changeMaster({"UPDATE ota_type SET percent = 23", "INSERT INTO ota_type (id, percent) VALUES (9, 100)"});
    for (int type = 0; type < std::ssize(favourites); ++type) EXPECT_EQ(draw(type), favourites[type]) << type;
    EXPECT_THAT(idsOf(battle.m_stock[kPlayer]), ElementsAre(0, 1, 2, 3, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(draw(9), top);

    changeMaster({"UPDATE ota_type SET percent = 22"});
    EXPECT_EQ(draw(0), top);
}

TEST_F(DrawTest, RandomTargetsAreDrawnByTheActingSideUntilEnoughAreFound) {
    TestBattle& battle = startAtHand();
    battle.setCapsules(kOpponent, {{}, {5, 0}, {}, {5, 0}, {}, {5, 0}, {5, 0}});
    battle.m_random[kPlayer].init(1);  // 0, 3, 4, 3, 3, 6, 0, 5

    // Draws slots until enough new ones are marked. Filled are 1, 3, 5 and 6. 0 is empty, 3
    // counts, 4 is empty, 3 comes twice more for nothing, and 6 completes the pair. The next call
    // draws 0 and 5. Marks add up over the calls, and the last call stops at the four filled slots
    // although it asks for 7.
    battle.randomSelect(kOpponent, 2);
    EXPECT_EQ(battle.m_target[kOpponent].ota, (CapsuleFlags{0, 0, 0, 1, 0, 0, 1}));
    battle.randomSelect(kOpponent, 1);
    EXPECT_EQ(battle.m_target[kOpponent].ota, (CapsuleFlags{0, 0, 0, 1, 0, 1, 1}));
    battle.randomSelect(kOpponent, 7);
    EXPECT_EQ(battle.m_target[kOpponent].ota, (CapsuleFlags{0, 1, 0, 1, 0, 1, 1}));
}

TEST_F(DrawTest, TheComputerChoosesByItsTypeItsPointsAndBothSidesHp) {
    using enum SkillKind;
    // A card's id is its kind; card 4 is too dear.
    for (SkillKind kind : {Attack, BuildUp, Guard, Trick}) defineCard(static_cast<int>(kind), {.kind = kind});
    defineCard(4, {.cost = 101, .kind = BuildUp});
    const int pass = -1;
    // The hands list ids, which are kinds here, so the wanted slot shows the preferred kind. 42
    // and 41 of 200 HP lie on either side of a limit: at 21 percent Speed still plays card 0, at
    // 20.5 it turns to card 2.
    const struct {
        AiType type;
        int cost, ownHp, foeHp;
        std::vector<int> hand;
        int slot;
    } cases[] = {
        {AiType::Speed, 100, 200, 200, {3, 2, 0, 1, 1}, 3},
        {AiType::Speed, 99, 200, 1, {3, 2, 1, 0}, 3},
        {AiType::Speed, 99, 42, 200, {2, 0}, 1},
        {AiType::Speed, 99, 41, 200, {0, 2}, 1},
        {AiType::Create, 100, 1, 1, {0, 2, 1}, 2},
        {AiType::Create, 99, 1, 41, {2, 1, 0}, 2},
        {AiType::Create, 99, 41, 200, {1, 0, 2}, 2},
        {AiType::Create, 99, 200, 200, {4, 3, 0, 1}, 3},
        {AiType::Trick, 100, 200, 200, {0, 3}, 1},
        {AiType::Trick, 99, 200, 41, {3, 1}, 1},
        {AiType::Trick, 99, 41, 200, {0, 3, 1}, 1},
        {AiType::Trick, 99, 200, 200, {1, 0, 2}, 1},
        {AiType::Create, 99, 200, 200, {2, 2}, pass},
        {AiType::Random, 99, 200, 200, {4, 2}, 1},
        {AiType{7}, 99, 200, 200, {-1, 1}, 0},
    };
    TestBattle& battle = startAtHand();
    for (const auto& [type, cost, ownHp, foeHp, hand, slot] : cases) {
        runToHand(kOpponent);
        battle.m_hp_max = {200, 200};
        // The computer plays the opponent here, so its own HP goes second.
        battle.m_hp_now = {foeHp, ownHp};
        battle.m_cost[kOpponent] = cost;
        battle.setHand(kOpponent, hand);
        battle.m_random[kOpponent].init(1);  // It rolls 23, which is no whim.

        TestBattle::computer(type)(battle, kOpponent);
        const Decision wanted = slot == pass ? Decision{} : Decision{Decision::Kind::Use, slot};
        EXPECT_EQ(battle.decisions().back(), wanted) << "type " << static_cast<int>(type) << ", slot " << slot;
    }

    runToHand(kOpponent);
    battle.setHand(kOpponent, {4});
    // The state includes the next number of the generators, so comparing it also shows whether
    // anything was rolled.
    const BattleState before = battle.state();
    TestBattle::computer()(battle, kOpponent);
    EXPECT_EQ(battle.decisions().back(), Decision{});
    EXPECT_EQ(battle.state(), before) << "with nothing to pay for, it does not roll";
    EXPECT_EQ(hpShare(5, 0), 0);
}

TEST_F(DrawTest, ALowRollMakesTheComputerPlayACardThatItDislikes) {
    defineCard(0, {.kind = SkillKind::Guard});
    TestBattle& battle = startAtHand();
    // 10 is the last roll that plays the disliked card; at 11 it stays in the hand and the turn
    // ends.
    for (const auto& [roll, kind] : {std::pair{10, Decision::Kind::Use}, {11, Decision::Kind::EndTurn}}) {
        runToHand(kOpponent);
        // Taken by reference, so that skipping numbers moves the battle's own generator. The roll
        // is tried on a copy, which leaves the wanted one still to come.
        NetRandom& generator = battle.m_random[kOpponent];
        while (NetRandom(generator).getRandom(100, 0) != roll) generator.genrand_int32();
        TestBattle::computer()(battle, kOpponent);
        EXPECT_EQ(battle.decisions().back().kind, kind) << roll;
    }
}

}  // namespace
