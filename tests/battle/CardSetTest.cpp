// The game's own cards, played in real battles.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "System/MasterData.h"
#include "tests/support/BattleTest.h"

namespace {

enum Element { Fire, Water, Thunder, Wind };

std::vector<int> cardIds(const BattleData::Hand& hand) {
    std::vector<int> ids;
    for (const CardData& card : hand) {
        if (!card.empty()) ids.push_back(card.card);
    }
    return ids;
}

// Empty capsules are skipped without a gap, so a used one simply vanishes from the list. A lock is
// added with its count: 15 with noChange 2 gives " 15/frozen2".
std::string capsuleValues(const BattleData::CapsuleRow& row) {
    std::string text;
    for (const OtaData& capsule : row) {
        if (capsule.empty()) continue;
        text += fmt::format(" {}", capsule.value);
        if (capsule.noSelect > 0) text += fmt::format("/sealed{}", capsule.noSelect);
        if (capsule.noUp > 0) text += fmt::format("/stunted{}", capsule.noUp);
        if (capsule.noChange > 0) text += fmt::format("/frozen{}", capsule.noChange);
    }
    return text;
}

// changes() compares two of these lists index by index. The number and order of entries must
// therefore not depend on the state, which is why a row of mixed elements leaves an empty text
// instead of no entry.
std::vector<std::string> factsOf(const BattleState& state, int side) {
    const Buff& taken = state.buffs[side].damage;
    const auto& row = state.record.m_ota[side];
    const bool oneElement = std::ranges::count(row, row[0].type, &OtaData::type) == BattleData::kCapsules;
    return {
        "capsules" + capsuleValues(row),
        oneElement && !row[0].empty() ? fmt::format("all of element {}", row[0].type) : "",
        fmt::format("favourite {}", state.powerup[side]),
        fmt::format("soul {}", state.energy[side]),
        fmt::format("hp {}", state.record.m_hp_now[side]),
        fmt::format("points {}", state.cost[side]),
        fmt::format("most points {}", state.costMaxBase[side]),
        fmt::format("takes {} of 100", taken.applyTo(100)),
        fmt::format("holds {}", fmt::join(cardIds(state.record.m_hand[side]), " ")),
        fmt::format("stock {}", state.record.m_stock[side].size()),
        fmt::format("waiting {}", state.record.m_stack[side].size()),
    };
}

/// What differs afterwards, in words, as the user of a card sees it.
std::string changes(const BattleState& before, const BattleState& after, int user) {
    std::vector<std::string> changed;
    for (const int side : {user, otherSide(user)}) {
        const auto was = factsOf(before, side), is = factsOf(after, side);
        for (std::size_t i = 0; i < is.size(); ++i) {
            // Gives the new value and not the difference, the user's facts first and then the
            // rival's, in the order of factsOf. The expected texts depend on that order.
            if (is[i] != was[i]) changed.push_back((side == user ? "" : "rival ") + is[i]);
        }
    }
    if (after.record.m_turn != before.record.m_turn) changed.push_back(fmt::format("turn {}", after.record.m_turn));
    return fmt::format("{}", fmt::join(changed, "; "));
}

/// Each test runs once for each side. The user has 100 attack and favours fire.
class CardSet : public BattleTest, public testing::WithParamInterface<int> {
protected:
    /// A battle at the user's first decision, with the card in slot 0. The stocks hold ten of card 4.
    void deal(int card, bool movesFirst = true) {
        const std::vector<int> deck(15, 4);
        BattleData record = duel(deck, deck);
        record.m_senkou = movesFirst ? user : rival;
        record.m_hp_now[user] = 4000;
        start(record);
        runToHand(user);

        // From here the random results of the opening are overwritten, so a card meets the same
        // points, hands and capsules whatever was drawn. 70 points leave room for a card that
        // gives some: card 9 ends at 100.
        battle().m_cost[user] = 70;
        battle().setHand(user, {card, 2, 3, 21});
        battle().setHand(rival, {0, 15, 4});
        // No two values agree, in this row or with the rival's, so a list of values tells which
        // capsules were used, swapped or changed.
        battle().setCapsules(
            user, {{10, Fire}, {20, Water}, {70, Thunder}, {40, Wind}, {50, Thunder}, {60, Water}, {30, Wind}});
        battle().setCapsules(rival,
                             {{15, Wind}, {25, Water}, {35, Wind}, {95, Water}, {45, Wind}, {55, Water}, {65, Wind}});
    }

    /// Uses slot 0. Gives the state once the card is done, before any capsule is refilled.
    BattleState playCard() {
        // Overwritten as long as the use phase is seen, so the last copy is the state with the
        // card done. If no use phase is seen, the untouched state from before the card comes back.
        BattleState done = battle().state();
        battle().decide(user, {Decision::Kind::Use, 0});
        runUntil([&] {
            const BattleMode mode = battle().getState();
            if (mode == BattleMode::FirstUse || mode == BattleMode::SecondUse) done = battle().state();
            return battle().awaits(user);
        });
        return done;
    }

    void passRound() {
        endTurn(user);
        runToHand(user);
    }

    // Holds as long as the rival started at full HP and has not healed; deal() sets the HP of the
    // user alone.
    int damageDealt() const { return battle().getHpMax(rival) - battle().getHp(rival); }

    const int user = GetParam();
    const int rival = otherSide(user);
};

INSTANTIATE_TEST_SUITE_P(Side, CardSet, testing::ValuesIn(kSides));

// Each hit of a motion rounds its share down.
constexpr int kRounding = 5;

TEST_P(CardSet, CardsDoWhatTheirTextsSay) {
    // Card 0 uses up 10, 20 and 70: 15 + 20 + 70 and the user's 100 attack make 205, and 40 50 60
    // 30 remain. Card 7 uses the first five, 195 plus 100, and multiplies by 1.4 for 413. Card 2
    // adds 120 to the first three. Card 28 takes 30 percent off the rival's capsules, with halves
    // going up: 15 becomes 10.5 and then 11. Card 31 exchanges the user's 10 for the rival's 95.
    const struct {
        int card;
        int damage;
        const char* changes;
    } cases[] = {
        // Attacks. The fire capsule counts 15.
        {0, 15 + 20 + 70 + 100, "capsules 40 50 60 30; soul 70"},
        {7, 295 * 14 / 10, "capsules 60 30; soul 70"},
        {13, 60 + 30 + 100, "capsules 10 20 70 40 50; soul 60"},
        {16, 0, "waiting 1"},
        {20, 385 * 17 / 10, "capsules; soul 70"},
        {22, 15 + 20 + 100, "capsules 70 40 50 110 80; soul 20"},
        {26, 70 + 60 + 50 + 100, "capsules 10 20 40 30; soul 70; hp 4140"},
        {35, 140 + 5 * 10 + 100, "capsules 10 20 70 40; soul 60"},
        {37, 280 * 14 / 10, "capsules 10 20 70; soul 60"},
        {41, 170 * 3, "capsules 10 20 40 50 60 30; soul 70"},
        {44, 205 * 2, "capsules 40 50 60 30; soul 70"},
        {47, 320 * 23 / 10, "capsules 10 20 30; soul 70; hp 3400"},
        {48, 220 * 2, "capsules 10 20 40 60 30; soul 70"},
        {52, 215 + 100, "capsules 70; soul 60"},
        {54, 95 + 65 + 55 + 100, "soul 95; rival capsules 15 25 35 45"},
        // Building up
        {2, 0, "capsules 130 140 190 40 50 60 30"},
        {6, 0, "capsules 70 80 70 40 50 60 30; waiting 1"},
        {25, 0, "all of element 3; favourite 3"},
        {27, 0, "capsules 20 40 140 80 100 120 60"},
        {32, 0, "most points 120"},
        {33, 0, "capsules 70 70 70 40 50 60 70"},
        {38, 0, "capsules 10 20 154 40 50 60 30"},
        {49, 0, "capsules 100 20 70 40 50"},
        {55, 0, "soul 20"},
        // Healing and guarding
        {5, 0, "hp 5000"},
        {11, 0, "takes 0 of 100"},
        {17, 0, "capsules 10 20 70 40 50; soul 60; hp 4180"},
        {51, 0, "takes 50 of 100"},
        // Tricks
        {9, 0, "hp 3700; points 100"},
        {12, 0, "points 90; turn 1"},
        {18, 0, "rival points 80"},
        {28, 0, "rival capsules 11 18 25 67 32 39 46; rival soul 7"},
        {29, 0, "rival capsules 15/frozen2 25/frozen2 35/frozen2 95/frozen2 45 55 65"},
        {31, 0, "capsules 95 20 70 40 50 60 30; rival capsules 15 25 35 10 45 55 65"},
        {34, 400, "waiting 1"},
        {39, 0, "rival takes 130 of 100"},
        {40, 0, "rival holds 0 4; rival stock 11"},
        {45, 0, "rival capsules 15 25 35 45"},
        {53, 0, "rival capsules 15/stunted2 25/stunted2 35/stunted2 95/stunted2 45/stunted2 55/stunted2 65/stunted2"},
        {56, 0, "rival holds 0 4"},
        {57, 0, "rival capsules 15 25 35 95/sealed2 45 55 65/sealed2"},
        {58, 0, "soul 95; rival capsules 15 25 35 45 55 65"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(fmt::format("card {}", expected.card));
        deal(expected.card);
        BattleState before = battle().state();
        const BattleState after = playCard();

        EXPECT_NEAR(damageDealt(), expected.damage, expected.damage > 0 ? kRounding : 0);
        // These three are known effects of the play itself: the damage checked above, the card
        // leaving slot 0, and its cost. Applying them to the old state keeps them out of the
        // comparison, so that the text names nothing but the card's own work.
        before.record.m_hp_now[rival] = after.record.m_hp_now[rival];
        before.record.m_hand[user][0] = {};
        before.cost[user] -= cardCost(expected.card);
        EXPECT_EQ(changes(before, after, user), expected.changes);
    }
}

TEST_P(CardSet, CardsOfChanceStayWithinTheirTexts) {
    // With equal capsules it makes no difference which ones chance picks, so sums and counts can
    // be foretold.
    const auto playOnEqualCapsules = [this](int card) {
        deal(card);
        battle().setCapsules(user, std::vector<OtaData>(BattleData::kCapsules, {20, Water}));
        return playCard().record;
    };
    playOnEqualCapsules(1);
    EXPECT_NEAR(damageDealt(), 5 * 20 + 100, kRounding);

    playOnEqualCapsules(8);
    // Chance scales a base of 140 between a half and two and a half times: 65 to 350, with the
    // rounding allowed at the lower end.
    EXPECT_THAT(damageDealt(), testing::AllOf(testing::Ge(140 / 2 - kRounding), testing::Le(140 * 5 / 2)));

    EXPECT_EQ(std::ranges::count(playOnEqualCapsules(21).m_ota[user], 20 + 80, &OtaData::value), 4);

    const BattleData redrawn = playOnEqualCapsules(10);
    EXPECT_EQ(cardIds(redrawn.m_hand[user]).size(), 5u);
    // The three cards left in the hand go back to the stock of ten, and five are drawn, so 8 stay.
    // The played card is not among them.
    EXPECT_EQ(redrawn.m_stock[user].size(), 10u + 3 - 5);
}

TEST_P(CardSet, CardsThatOutlastTheTurnKeepTheirWordForEitherMover) {
    for (const bool movesFirst : {true, false}) {
        SCOPED_TRACE(movesFirst ? "first mover" : "second mover");
        // An effect that lasts some turns reaches one turn further for a second mover: card 34
        // hits three times, 1200, or four times, 1600.
        const int extraTurns = movesFirst ? 0 : 1;

        deal(34, movesFirst);
        playCard();
        // More rounds than the card has hits left, so one hit too many would show.
        for (int round = 0; round < 5; ++round) passRound();
        EXPECT_EQ(damageDealt(), 400 * (3 + extraTurns));

        deal(16, movesFirst);
        playCard();
        // Nothing may land early: the damage has to be 0 before each round that is passed, one for
        // the first mover and two for the second.
        for (int round = 0; round < 1 + extraTurns; ++round) {
            EXPECT_EQ(damageDealt(), 0);
            passRound();
        }
        EXPECT_NEAR(damageDealt(), 245 * 13 / 10, kRounding);

        deal(18, movesFirst);
        playCard();
        for (const int points : {80, 100}) {
            endTurn(user);
            EXPECT_EQ(battle().getCost(rival), points);
            endTurn(rival);
        }
    }
}

// A script error is a fault, and a fault fails the test.
TEST_P(CardSet, EveryCardPlaysWithNothingToActOn) {
    for (const auto& [card, row] : masterTable("behavior")) {
        SCOPED_TRACE(fmt::format("card {}", card));
        deal(card);
        battle().setHand(user, {card});
        battle().setHand(rival, {});
        for (const int side : kSides) battle().setCapsules(side, {});
        // The user had 70 points, so the bound is not tight: a card of cost 20 may leave up to 80,
        // which allows for cards that give points.
        EXPECT_LE(playCard().cost[user], 100 - cardCost(card));
    }
}

TEST_P(CardSet, EveryCardIsPreviewedWithoutATraceAndThenPlayed) {
    for (const auto& [card, row] : masterTable("behavior")) {
        SCOPED_TRACE(fmt::format("card {}", card));
        deal(card);
        const BattleState before = battle().state();
        if (user == kPlayer) {
            battle().setHandCard(0);
            settle();
            EXPECT_EQ(battle().state(), before);
        }
        EXPECT_NE(playCard(), before);
        // Cards with another timing do their work later. Passing a round gives their scripts a
        // chance to run, and to fail.
        if (cardTiming(card) != CardTiming::Now) passRound();
    }
}

/// Twenty-five battles to a test, so that they run side by side.
class ComputerBattles : public BattleTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int kBattlesEach = 25;

    /// One to five characters a side, each with its first card, an attack, and four more of its cards.
    static BattleData randomTeams(int seed) {
        // Everything random here comes from this generator, so the seed alone fixes the teams and
        // a failing seed can be repeated.
        NetRandom random;
        random.init(seed);
        const auto below = [&](int count) { return static_cast<int>(random.genrand_int32() % count); };

        BattleData record;
        record.m_senkou = seed % 2;
        for (const int side : kSides) {
            int hp = 0;
            for (int member = 0, members = 1 + below(BattleData::kMembers); member < members; ++member) {
                const int id = below(masterCount("chara"));
                const Row& chara = masterRow("chara", id);
                std::vector<int> cards = convertIntegerList(chara, "behavior");
                // Turns the cards behind the first by a random step, before the list is cut to
                // five. With a b c d e f and a step of 2 it becomes a d e f b c, and a d e f b is
                // kept. The character needs two cards or more, since below(0) would divide by
                // zero.
                std::rotate(cards.begin() + 1, cards.begin() + 1 + below(std::ssize(cards) - 1), cards.end());
                cards.resize(5);
                setTeamMember(record, side, member, id, convertInteger(chara, "min_init_atk"), cards);
                hp += convertInteger(chara, "min_init_hp");
            }
            setTeamHp(record, side, hp);
            record.m_ota_type[side] = below(masterCount("ota_type"));
            record.m_seed[side] = below(1'000'000);
        }
        return record;
    }
};

INSTANTIATE_TEST_SUITE_P(Batch, ComputerBattles, testing::Range(0, 8));

TEST_P(ComputerBattles, AllEnd) {
    for (int seed = GetParam() * kBattlesEach; seed < (GetParam() + 1) * kBattlesEach; ++seed) {
        start(randomTeams(seed));
        // The lowest bit of the seed picks the first mover, so the type comes from the bits above
        // it: seeds 0 and 1 give the same type with either side starting, and eight seeds in a row
        // cover the four types both ways.
        EXPECT_TRUE(runToEnd(TestBattle::computer(static_cast<AiType>(seed / 2 % 4)))) << "seed " << seed;
    }
}

}  // namespace
