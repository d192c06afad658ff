// Battles on the real screen, cards and master data, with no server and no result screen, run as fast as they go:
//
//     TestBattle& battle = start(duel({0, 1, 2}, {0}));
//     runToHand(kPlayer);
//     battle.setHand(kPlayer, {7});
//     use(kPlayer, 0);
//     runToEnd(TestBattle::computer());
#pragma once

#include "Game/Battle/Battle.h"
#include "tests/support/GameTest.h"

/// What a side does in one hand phase.
struct Decision {
    enum class Kind { Use, Discard, EndTurn };

    Kind kind = Kind::EndTurn;
    int slot = 0;

    bool operator==(const Decision&) const = default;
};

/// Everything that decides how a battle goes on.
struct BattleState {
    BattleData record;
    PerSide<int> cost, costMaxBase, energy, powerup, damage;
    PerSide<SideBuffs> buffs;
    PerSide<Target> targets;
    PerSide<CapsuleFlags> hits;
    /// The number that each side's generator would give next.
    PerSide<std::uint32_t> nextDraw;

    bool operator==(const BattleState&) const = default;
};
std::ostream& operator<<(std::ostream& out, const BattleState& state);

/// Both teams are characters, and nobody decides anything unless the test does.
class TestBattle : public Battle {
public:
    /// Makes the side's decision in a hand phase.
    using Player = std::function<void(TestBattle&, int side)>;
    static Player computer(AiType type = AiType::Create);
    /// Repeats those decisions, of both sides, in order. The computer's own give another battle, because it draws a
    /// shared number for each.
    static Player replaying(std::vector<Decision> decisions);

    void decide(int side, Decision decision);
    /// Every decision so far, the computer's included.
    const std::vector<Decision>& decisions() const { return m_decisions; }
    /// Whether the side is in its hand phase, with nothing under way.
    bool awaits(int side) const;
    BattleState state() const;

    /// The cards are member 0's; the other slots are emptied.
    void setHand(int side, const std::vector<int>& cardIds);
    void setCapsules(int side, const std::vector<OtaData>& capsules);

    using Battle::m_before, Battle::m_buff, Battle::m_cost, Battle::m_ene, Battle::m_powerup, Battle::m_random;
    using Battle::m_random_use, Battle::m_select, Battle::m_target;

protected:
    void gameDataCreate() override;
    void ResultMain() override {}

private:
    std::vector<Decision> m_decisions;
};

class BattleTest : public LoggedInTest {
protected:
    /// One member a side, each with 100 attack, 10000 HP and those cards. The seeds are 1 and 2.
    static BattleData duel(const std::vector<int>& playerCards, const std::vector<int>& opponentCards);

    /// Takes the place of any earlier battle.
    TestBattle& start(const BattleData& record);
    TestBattle& battle() const { return *m_battle; }

    /// These throw when the battle gets stuck, or reports a fault.
    void runUntil(const std::function<bool()>& done);
    /// Until either side has to decide, or the battle is over.
    void settle();
    /// Ends the other side's turns until this side has to decide.
    void runToHand(int side);
    /// Each decides, and settles.
    void use(int side, int slot) { act(side, {Decision::Kind::Use, slot}); }
    void endTurn(int side) { act(side, {Decision::Kind::EndTurn}); }
    void act(int side, Decision decision);
    /// Lets `player` decide for both sides. False if the battle is still going on after that many turns.
    bool runToEnd(const TestBattle::Player& player, int mostTurns = 200);

    /// The length of each frame. A long one ends every motion at once, and changes nothing else.
    std::function<float()> frameSeconds = [] { return 5.0f; };

private:
    Weak<TestBattle> m_battle;
};
