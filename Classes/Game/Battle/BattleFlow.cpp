// The command queue, and the order of a turn.
#include <algorithm>

#include "Game/Actors/GameObject.h"
#include "Game/Battle/Battle.h"
#include "Game/Battle/Capsule.h"
#include "Game/Battle/Card.h"
#include "System/AudioManager.h"
#include "System/Effects.h"
#include "System/Log.h"

namespace {

// Ready and readyCheck must use the same key, or the check would not be taken off the schedule.
const std::string kReadyCheck = "readyCheck";

/// A surrender takes effect where one of these would begin, never in the middle of a card.
bool heedsSurrender(BattleMode mode) {
    using enum BattleMode;
    // Compares positions in the enumeration, so a mode inserted inside either range heeds a
    // surrender too. The modes from a decided card to its use lie outside both.
    return (mode >= DealOpponent && mode <= FirstHand) || (mode >= SecondBanner && mode <= SecondHand);
}

// An empty slot holds a null node and counts as ready.
template <class Nodes>
bool allReady(const Nodes& nodes) {
    return std::ranges::all_of(nodes, [](const auto& node) { return !node || node->isReady(); });
}

}  // namespace

// The change is queued, not made here: the caller runs to its end in the old mode.
void Battle::nextStep(BattleMode mode) {
    push([this, mode] { changeMode(mode); });
}

// What a batch pushes forms the next batch, which starts a frame later at the earliest.
void Battle::mainCmd() {
    // A new batch is taken only when the old one is used up. If a command stops the queue, the
    // rest of its batch stays in place and goes on after CmdStart.
    if (!m_cmd_stop && m_cmd_now.empty()) m_cmd_now.swap(m_cmd_next);
    while (!m_cmd_stop && !m_cmd_now.empty()) {
        // The command is moved out, but its entry is popped only after it has run. Until then
        // m_cmd_now is not empty, and canChooseCard refuses cards.
        const BattleCmd command = std::move(m_cmd_now.front());
        command();
        m_cmd_now.pop_front();
    }
}

// Queued like any other command, so what was pushed earlier runs first. It then stops the queue
// until readyCheck finds everything at rest.
void Battle::Ready() {
    push([this] {
        CmdStop();
        schedule(kReadyCheck, 0, [this] { readyCheck(); });
    });
}

void Battle::readyCheck() {
    if (!isAtRest()) return;
    CmdStart();
    unschedule(kReadyCheck);
}

// At rest means that no character, card or capsule of either side is busy and that no shot or
// burst is left in "particle".
bool Battle::isAtRest() const {
    for (int side : kSides) {
        if (!allReady(m_chara_node[side]) || !allReady(m_card_node[side]) || !allReady(m_capsule_node[side])) {
            return false;
        }
    }
    return at("particle").children().empty();
}

// Turns a plain action into a step that goes on immediately.
Battle::Step Battle::now(Callback action) {
    return [action = std::move(action)](const Callback& next) {
        action();
        next();
    };
}

// Makes one step of several, so lists can be nested: beginNextTurn uses dealHand, itself two
// steps, as a single entry.
Battle::Step Battle::inOrder(std::vector<Step> steps) {
    return [steps = std::move(steps)](Callback next) { runSteps(steps, std::move(next)); };
}

// Starts the first step and gives it a callback that runs the rest. For A, B, C, A receives a
// callback that starts B with C still to come, and after C the list is empty and onEnd is called.
// A step that does not call its callback halts the chain there.
void Battle::runSteps(std::vector<Step> steps, Callback onEnd) {
    if (steps.empty()) return onEnd();
    const Step first = std::move(steps.front());
    steps.erase(steps.begin());
    first([steps = std::move(steps), onEnd = std::move(onEnd)] { runSteps(steps, onEnd); });
}

void Battle::runSteps(std::vector<Step> steps, BattleMode then) {
    runSteps(std::move(steps), [this, then] { nextStep(then); });
}

// The first mover gets the mode as given; the other side gets it shifted by the distance between
// the two banners, so FirstHand becomes SecondHand. This needs both halves of the enumeration to
// list their modes in the same order without gaps of their own.
BattleMode Battle::modeOf(int side, BattleMode firstMovers) const {
    constexpr int kModesPerSide =
        static_cast<int>(BattleMode::SecondBanner) - static_cast<int>(BattleMode::FirstBanner);
    return BattleMode{static_cast<int>(firstMovers) + (side == m_senkou ? 0 : kModesPerSide)};
}

bool Battle::isHandState(int side) const {
    return m_mode == modeOf(side, BattleMode::FirstHand);
}

void Battle::changeMode(BattleMode mode) {
    gameLog(sret("battle changemode %d -> %d", m_mode, mode));
    // Several callers may queue the same mode; the repeats must not start its work twice.
    if (mode == m_mode) return;
    // Steps that were under way when the battle was decided must not start it up again.
    if (isOver() && (mode < m_mode || (mode != BattleMode::Waiting && mode != BattleMode::Result))) return;

    m_mode_before = m_mode;
    m_mode = mode;
    // The mode is already set here, but its work is not begun: endCheck has queued the defeat
    // instead.
    if (heedsSurrender(mode) && endCheck()) return;
    enterMode();
}

void Battle::enterMode() {
    const int first = m_senkou;
    const int second = otherSide(first);
    switch (m_mode) {
        using enum BattleMode;
        case SetUp: return gameDataCreate();
        case DealOpponent: return runSteps({dealOpening(kOpponent)}, DealPlayer);
        case DealPlayer: return runSteps({dealOpening(kPlayer), step(&Battle::stockCardOut)}, FirstBanner);
        case FirstBanner: return beginTurn(first);
        case FirstCapsules: return prepareHand(first);
        // beginHand queues no mode, so the battle stays here until something else does, such as
        // turnend through passTurn.
        case FirstHand: return beginHand(first);
        case FirstDecided: helpCancel(); return nextStep(FirstUse);
        case FirstUse: return handcardUse(first);
        case SecondBanner: return beginTurn(second);
        case SecondCapsules: return prepareHand(second);
        case SecondHand: return beginHand(second);
        case SecondDecided: helpCancel(); return nextStep(SecondUse);
        case SecondUse: return handcardUse(second);
        case NextTurn: return beginNextTurn();
        case Win: return showOutcome("win");
        case Lose: return showOutcome("lose");
        case BattleMode::Result: return ResultMain();
        case Waiting:
        case None: return;
    }
}

Battle::Step Battle::dealHand(int side) {
    return inOrder({step(&Battle::stageCardDraw, side, 0), now([this, side] { handInit(side); })});
}

Battle::Step Battle::dealOpening(int side) {
    return inOrder({dealHand(side), step(&Battle::stageCapsuleCardDraw, side, 0)});
}

Battle::Step Battle::refillCapsules(int side) {
    return inOrder({step(&Battle::capsuleMove, side), step(&Battle::stageCapsuleCardDraw, side, 0)});
}

void Battle::beginTurn(int side) {
    const char* banner = side == kPlayer ? "pref_anim02/anim_turn_player" : "pref_anim02/anim_turn_enemy";
    const Callback onEnd = [this, side] {
        // Cleared when the side's own turn begins, so a buff gained in its last turn still holds
        // while the other side acts.
        m_buff[side] = {};
        turnCheck(side, 0);
        removeAnime(at("message"), "turn");
    };
    addAnime(at("message"), "turn", "performance_anim/performance_anim.ssbp", "performance_anim", banner, onEnd, 1);
}

// Plays the first due effect at or after index and returns, leaving its place in m_stack_index.
// With three effects of which only number 1 is due, a call with 0 plays it, and a call with 2
// finds nothing and moves on to the capsules.
void Battle::turnCheck(int side, int index) {
    for (; index < std::ssize(m_stack[side]); ++index) {
        HandCardStack& effect = m_stack[side][index];
        if (!isDue(effect, m_turn)) continue;
        m_stack_index = index;
        effect.setUse(1);
        return turncardUse(side, effect.getCard());
    }
    nextStep(modeOf(side, BattleMode::FirstCapsules));
}

// The side about to act is refilled last, and turnSkipCheck looks at its cards only after both
// refills.
void Battle::prepareHand(int side) {
    runSteps({refillCapsules(otherSide(side)), refillCapsules(side)}, [this, side] { turnSkipCheck(side); });
}

// A side with no card left anywhere spends this turn on a new stock, unless it has already played in it.
void Battle::turnSkipCheck(int side) {
    handInit(side);
    // The flag is read before it is cleared. turnInit sets it again, so only a side's first check
    // after that can skip.
    const bool skips = isAllEmptyCard(side) && m_skip_ok[side];
    m_skip_ok[side] = false;
    if (!skips) return nextStep(modeOf(side, BattleMode::FirstHand));

    const Step announce = [this](Callback next) { playMenu("turn_skip", Loop::No, std::move(next)); };
    runSteps({announce, step(&Battle::stockCardIn), step(&Battle::stockCardCreate, side), step(&Battle::stockCardOut)},
             [this, side] { passTurn(side); });
}

void Battle::beginHand(int side) {
    turnEndIn([] {});
    if (side == kPlayer && isAutoBattle()) turn_ai(kPlayer, AiType::Create);
    for (int holder : kSides) {
        const Hand& hand = m_hand[holder];
        debugPrint(sret("%s card kind %d : %d %d %d %d %d", side == m_senkou ? "senkou" : "koukou", holder,
                        hand[0].card, hand[1].card, hand[2].card, hand[3].card, hand[4].card));
    }
}

// Ends the hand phase that is running. The lock stays set until turnInit, so a second press in the
// same turn does nothing.
void Battle::turnend() {
    // A card that has been decided is played first; its hand phase is as good as over.
    if (m_turn_end_lock || m_decided[kPlayer]) return;
    m_turn_end_lock = true;
    if (isHandState(kPlayer)) {
        helpCancel();
        m_select[kPlayer] = kNone;
        closeCardPopup();
        handInit(kPlayer);
        setScaleAnimeStop(at("center/center/button"));
    }
    turnendAfter();
    // The two sides' hand modes differ, so at most one of them passes.
    for (int side : kSides) {
        if (isHandState(side)) passTurn(side);
    }
}

void Battle::passTurn(int side) {
    nextStep(side == m_senkou ? BattleMode::SecondBanner : BattleMode::NextTurn);
}

void Battle::beginNextTurn() {
    turnInit();
    // The outcome is already queued; going on would deal new cards and queue FirstBanner as well.
    if (resultCheck()) return;

    const int second = otherSide(m_senkou);
    runSteps({refillCapsules(m_senkou), refillCapsules(second), now([this, second] { handInit(second); }),
              step(&Battle::cardMove, kOpponent), step(&Battle::cardMove, kPlayer), step(&Battle::turnEndOut),
              step(&Battle::stockCardIn), dealHand(kOpponent), dealHand(kPlayer), step(&Battle::stockCardOut)},
             BattleMode::FirstBanner);
}

void Battle::turnInit() {
    for (int side : kSides) {
        m_cost[side] = getCostMax(side);
        m_skip_ok[side] = true;
        for (OtaData& capsule : m_ota[side]) {
            for (int* lock : {&capsule.noSelect, &capsule.noChange, &capsule.noUp}) {
                // A lock of 2 turns goes to 1, then to 0, and stays there.
                if (*lock > 0) --*lock;
            }
        }
        capsuleInit(side);
    }
    m_turn_end_lock = false;
    m_turn = saturatedSum(m_turn, 1);
}

// The player is tested first, so a double knockout is a loss.
bool Battle::resultCheck() {
    // Compares with exactly zero, so code that lowers hit points has to stop at zero.
    if (m_hp_now[kPlayer] != 0 && m_hp_now[kOpponent] != 0) return false;
    nextStep(m_hp_now[kPlayer] == 0 ? BattleMode::Lose : BattleMode::Win);
    return true;
}

// Decides battles with a turn limit. With a limit of 5, nothing happens while m_turn is 4; at 5,
// Survive is won and WinWithin is lost.
bool Battle::resultClearCheck(ClearType type, int turns) {
    if (m_turn < turns || (type != ClearType::WinWithin && type != ClearType::Survive)) return false;
    nextStep(type == ClearType::Survive ? BattleMode::Win : BattleMode::Lose);
    return true;
}

// The flag is kept in any case. In a hand phase, which may last long, it takes effect now;
// otherwise changeMode finds it on entering the next mode that heeds it.
void Battle::battleForceEnd() {
    m_force_end = true;
    if (isHandState(kPlayer) || isHandState(kOpponent)) endCheck();
}

bool Battle::endCheck() {
    if (m_force_end) nextStep(BattleMode::Lose);
    return m_force_end;
}

void Battle::showOutcome(const std::string& outcome) {
    helpCancel();
    closeCardPopup();
    AudioManager::getInstance()->playBackgroundMusic(outcome + ".mp3", kPlayOnce, 1.0f);
    // The tap area appears only after the animation, so the result cannot be tapped away before it
    // has been shown.
    playMenu(outcome, Loop::No, [this] { at("tap_result").setVisible(true); });
}

// A defeat leaves m_win as it is instead of setting it to false.
void Battle::Result(bool win) {
    if (win) m_win = true;
    nextStep(BattleMode::Result);
}
