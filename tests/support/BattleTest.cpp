/*
 * Runs battles for tests, one decision at a time. TestBattle turns a Decision into the battle's
 * own calls and keeps a log of them, from which a replaying player can repeat a battle. BattleTest
 * puts the battle on the screen and ticks frames until a side has to decide or the battle is over.
 * The two take turns: settle, decide, settle again. The frame limit starts afresh with each wait,
 * so it catches a stuck battle and not a long one.
 */
#include "tests/support/BattleTest.h"

#include <ostream>

#include "Game/ScreenStack.h"
#include "engine/scene/Director.h"

namespace {

/// Between two decisions. Two minutes at the game's own frame rate.
constexpr int kMostFrames = 7200;

}  // namespace

// A digest for failure messages: states that differ in their buffs alone are unequal but print the
// same.
std::ostream& operator<<(std::ostream& out, const BattleState& state) {
    out << "turn " << state.record.m_turn;
    for (int side : kSides) {
        out << "\n  side " << side << ": HP " << state.record.m_hp_now[side] << ", cost " << state.cost[side]
            << ", energy " << state.energy[side] << ", stock " << state.record.m_stock[side].size() << ", next draw "
            << state.nextDraw[side] << ", hand";
        for (const CardData& card : state.record.m_hand[side]) out << ' ' << card.card;
        out << ", capsules";
        for (const OtaData& capsule : state.record.m_ota[side]) out << ' ' << capsule.value << '/' << capsule.type;
    }
    return out;
}

TestBattle::Player TestBattle::computer(AiType type) {
    return [type](TestBattle& battle, int side) {
        // turn_ai makes the decision itself, so it is logged here from what it left behind; going
        // through decide() would make it twice. A side that uses no card is logged as ending its
        // turn.
        battle.turn_ai(side, type);
        const bool uses = battle.m_decided[side];
        battle.m_decisions.push_back(uses ? Decision{Decision::Kind::Use, battle.m_select[side]} : Decision{});
    };
}

TestBattle::Player TestBattle::replaying(std::vector<Decision> decisions) {
    return [decisions = std::move(decisions)](TestBattle& battle, int side) {
        // The length of the log is the place in the list: after three decisions, decisions[3] is
        // next. The battle must therefore start with an empty log, and at() throws once the list
        // has run out.
        battle.decide(side, decisions.at(battle.m_decisions.size()));
    };
}

void TestBattle::decide(int side, Decision decision) {
    m_decisions.push_back(decision);
    if (decision.kind == Decision::Kind::EndTurn) return side == kPlayer ? turnend() : passTurn(side);
    // Set first, because the calls below are given the side but not the slot.
    m_select[side] = decision.slot;
    decision.kind == Decision::Kind::Use ? cardDecide(side) : cardDeleteDecide(side);
}

bool TestBattle::awaits(int side) const {
    // The hand state alone is not enough: a command may still be running or waiting.
    return isHandState(side) && !m_cmd_stop && m_cmd_now.empty() && m_cmd_next.empty();
}

BattleState TestBattle::state() const {
    // Drawn from a copy, so that looking at the next number does not use it up.
    PerSide<NetRandom> generators = m_random;
    // The values follow the order of BattleState's fields.
    return {*this,    m_cost, m_cost_max_base, m_ene, m_powerup,
            m_damage, m_buff, m_target,        m_hit, {generators[0].genrand_int32(), generators[1].genrand_int32()}};
}

void TestBattle::setHand(int side, const std::vector<int>& cardIds) {
    m_hand[side] = {};
    for (std::size_t slot = 0; slot < cardIds.size(); ++slot) {
        // kNone leaves a gap: {7, kNone, 9} fills slots 0 and 2. A list longer than the hand
        // throws.
        if (cardIds[slot] != kNone) m_hand[side].at(slot) = {cardIds[slot], m_chara_id[side][0], 0};
    }
    cardInit(side);
}

void TestBattle::setCapsules(int side, const std::vector<OtaData>& capsules) {
    m_ota[side] = {};
    for (std::size_t slot = 0; slot < capsules.size(); ++slot) m_ota[side].at(slot) = capsules[slot];
    capsuleInit(side);
}

void TestBattle::gameDataCreate() {
    push([this] { placeMembers(Foes::Charas); });
    // The qualified name matters: a plain call would come back to this override.
    push([this] { Battle::gameDataCreate(); });
}

BattleData BattleTest::duel(const std::vector<int>& playerCards, const std::vector<int>& opponentCards) {
    BattleData record;
    for (int side : kSides) {
        setTeamMember(record, side, 0, 0, 100, side == kPlayer ? playerCards : opponentCards);
        setTeamHp(record, side, 10000);
        record.m_seed[side] = side + 1;
    }
    return record;
}

TestBattle& BattleTest::start(const BattleData& record) {
    // The reference is weak, so a battle that is already gone needs no removal.
    if (m_battle) {
        screens().removeBattleNode(*m_battle);
        session.step(2);
    }
    auto& battle = create<TestBattle>();
    m_battle = battle;
    screens().setBattle(battle);
    screens().setHeaderEnable(false);
    screens().setFooterEnable(false);
    battle.Setting(record);
    return battle;
}

void BattleTest::runUntil(const std::function<bool()>& done) {
    // The condition is asked before each frame, so nothing is ticked if it already holds.
    for (int frame = 0; !done(); ++frame) {
        if (frame == kMostFrames) throw playtest::Failure(sret("the battle is stuck in mode %d", battle().getState()));
        engine::Director::instance().tick(frameSeconds());
        session.checkFaults();
    }
}

void BattleTest::settle() {
    runUntil([this] { return battle().isOver() || battle().awaits(kPlayer) || battle().awaits(kOpponent); });
}

void BattleTest::runToHand(int side) {
    // This can also return because the battle is over, and then neither hand may be waiting.
    settle();
    while (battle().awaits(otherSide(side))) endTurn(otherSide(side));
}

void BattleTest::act(int side, Decision decision) {
    battle().decide(side, decision);
    settle();
}

bool BattleTest::runToEnd(const TestBattle::Player& player, int mostTurns) {
    for (settle(); !battle().isOver(); settle()) {
        // Checked before each decision, so the first hand of turn `mostTurns` is no longer played.
        if (battle().m_turn >= mostTurns) return false;
        player(battle(), battle().awaits(kPlayer) ? kPlayer : kOpponent);
    }
    return true;
}
