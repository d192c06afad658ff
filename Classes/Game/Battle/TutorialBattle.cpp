/*
 * Plays a scripted battle in which a step counter, kept in tutorialState, decides what the player
 * may do and which story explains it. changeMode holds certain phases back until their stories
 * have been told, and then lets EnemyBattle enter them. Touches, flicks and discards are let
 * through by the same counter. It goes up by one at a time, so a moment that doesn't advance it
 * holds up the rest of the lesson. The result screen leads on to an epilogue and the next part of
 * the course.
 */
#include "Game/Battle/TutorialBattle.h"

#include "Game/Records/CharaStats.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "Game/Story/StoryStarts.h"
#include "Game/TutorialCourse.h"
#include "Game/TutorialState.h"
#include "System/Log.h"

namespace {

constexpr int kHero = 0;
constexpr int kEnemyTeam = 128;
constexpr const char* kEnemyName = "不良ヲタ";
constexpr int kEpilogueStory = 52;

/// The sub-steps, named after the moment that each waits for.
enum SubStep : int {
    // The order is part of the logic: the counter is raised by one to reach the next step, and the
    // flick rules compare steps with < and >.
    kDeal,
    kFirstHand,
    kFirstTap,
    kFirstCard,
    kSecondCard,
    kThirdHand,
    kDiscard,
    kOpponentHand,
    kSkippedTurn,
    kNewHand,
};

/// The children of the layout's "tutorial".
enum Highlight : int {
    // The number is also part of a node's name, as in tutorial_3, so it has to match the layout.
    kHpBars = 0,
    kCapsuleRow = 1,
    kActionPoints = 2,
    kCardToUse = 3,
    kNextCardToUse = 4,
    kCardToDiscard = 5,
    kWholeScreen = 7,
    kEndTurnButton = 30,
};

int subStep() {
    return tutorialState().getSubTutorial();
}

void nextSubStep() {
    tutorialState().addSubTutorial();
}

}  // namespace

void TutorialBattle::Setting() {
    BattleData record;
    // Cards are dealt from the end of the stock, so the one that builds capsules up lies first in the hand.
    setTeamMember(record, kPlayer, 0, kHero, charaAtk(kHero, 1), {1, 0, 2});
    setTeamHp(record, kPlayer, charaHp(kHero, 1));
    record.m_ota_type[kPlayer] = 0;
    setEnemyTeam(record, kEnemyTeam);
    // The course's battle ends by HP alone: its team lends only its members.
    EnemyBattle::Setting(record, kEnemyTeam, Foes::EnemyPictures, false);

    setField(0);
    selectBgm();
    at("menu_button").setVisible(false);
    onTap(passThrough(at<Button>("tutorial/tutorial_button")), Se::Button, [] { storyTutorialReStart(); });
    at("tutorial").setVisible(true);
    update(0);
}

void TutorialBattle::update(float seconds) {
    at("tutorial/tutorial_button").setVisible(tutorialState().hasTutorialReplay());
    EnemyBattle::update(seconds);
}

void TutorialBattle::gameDataCreate() {
    EnemyBattle::gameDataCreate();
    gameLog("TutorialBattle::gameDataCreate");
}

void TutorialBattle::stockCardDataCreate(int side) {
    if (side == kOpponent) return EnemyBattle::stockCardDataCreate(side);
    // The player's cards go into the stock just as teamCards gives them, because the lesson counts
    // on a known hand.
    m_stock[side] = teamCards(side);
}

void TutorialBattle::changeMode(BattleMode mode) {
    using enum BattleMode;
    const auto isAt = [mode](BattleMode wanted, SubStep step) { return mode == wanted && subStep() == step; };

    // The player's hand comes back at several steps, so it has a method of its own. The three
    // phases below are each held back at one step only, and otherwise go straight to EnemyBattle.
    if (mode == FirstHand) return beginPlayerHand();
    if (isAt(DealOpponent, kDeal)) return explainBefore(mode, 0);
    if (isAt(SecondHand, kOpponentHand)) return explainBefore(mode, 11);
    if (isAt(SecondBanner, kSkippedTurn)) return explainBefore(mode, 12);

    if (isAt(FirstDecided, kFirstCard) || isAt(FirstDecided, kSecondCard)) {
        // The highlight is chosen from the current step, so it has to be removed before the step
        // moves on.
        unfocus(subStep() == kFirstCard ? kCardToUse : kNextCardToUse);
        nextSubStep();
    } else if (isAt(SecondBanner, kOpponentHand)) {
        unfocus(kEndTurnButton);
    }
    EnemyBattle::changeMode(mode);
}

// Each case tells its stories before the hand phase is entered, and any step without a story
// enters it at once.
void TutorialBattle::beginPlayerHand() {
    const auto enter = [this] { EnemyBattle::changeMode(BattleMode::FirstHand); };
    turnEndIn([] {});
    switch (subStep()) {
        case kFirstHand:
            return tour({{1, kHpBars}, {3, kCapsuleRow}, {4, kCardToUse}}, [this] {
                nextSubStep();
                // Here the mode is set directly and EnemyBattle::changeMode isn't run. The step is
                // now kFirstTap, in which a card can be touched but not yet flicked.
                m_mode_before = std::exchange(m_mode, BattleMode::FirstHand);
            });
        case kSecondCard:
            // The step isn't advanced here. It stays at kSecondCard until the card is decided,
            // when changeMode removes the highlight and moves on.
            return tour({{5, kWholeScreen}, {6, kActionPoints}}, [this, enter] {
                unfocus(kActionPoints);
                focus(kNextCardToUse);
                enter();
            });
        case kThirdHand:
            return tour({{7, kWholeScreen}, {8, kActionPoints}, {9}}, [this, enter] {
                focus(kCardToDiscard);
                // Advancing before entering means that the phase already begins under the rules of
                // kDiscard: cards can be thrown away but not used.
                nextSubStep();
                enter();
            });
        case kNewHand:
            return tour({{13, kWholeScreen}}, [this, enter] {
                unfocus(kWholeScreen);
                tutorialState().clearTutorialReplay();
                nextSubStep();
                enter();
            });
        default: return enter();
    }
}

// Holds the phase back while the story plays. It then goes to EnemyBattle's changeMode and not to
// this class's, so the phase isn't checked against the steps again.
void TutorialBattle::explainBefore(BattleMode mode, int story) {
    tour({{story, kWholeScreen}}, [this, mode] {
        unfocus(kWholeScreen);
        nextSubStep();
        EnemyBattle::changeMode(mode);
    });
}

void TutorialBattle::cardButtonSetting() {
    for (int slot = 0; slot < kHandSlots; ++slot) {
        handButton(slot).onTouch([this, slot](Widget& button, const Touch& touch) {
            // touchHandCard gets every touch, whatever the step; its result matters only at
            // kFirstTap, where the first success starts story 2.
            if (touchHandCard(slot, button, touch) && subStep() == kFirstTap) tour({{2}}, nextSubStep);
        });
    }
}

void TutorialBattle::checkPushFlick(int slot, Widget& button, const Touch& touch) {
    // Until the first tap has been explained, no flick gets through, neither to use a card nor to
    // discard one.
    if (subStep() > kFirstTap) EnemyBattle::checkPushFlick(slot, button, touch);
}

void TutorialBattle::flickToUse(int slot) {
    // Only the discard step forbids using a card. Discarding, in turn, is closed before that step
    // and stays open from it on.
    if (subStep() != kDiscard) EnemyBattle::flickToUse(slot);
}

void TutorialBattle::flickToDiscard(int slot) {
    if (subStep() >= kDiscard) EnemyBattle::flickToDiscard(slot);
}

void TutorialBattle::cardDeleteDecide(int side) {
    EnemyBattle::cardDeleteDecide(side);
    push([this] {
        // The step is read when the pushed callback runs, and not when the discard was decided.
        // Later discards pass without a story.
        if (subStep() != kDiscard) return;
        unfocus(kCardToDiscard);
        tour({{10, kEndTurnButton}}, nextSubStep);
    });
}

void TutorialBattle::tour(std::vector<TourStop> stops, Callback onEnd) {
    tutorialTour(at("tutorial"), std::move(stops), guarded(std::move(onEnd)));
}

void TutorialBattle::focus(int highlight) {
    // An arrow named after a hand slot points at the card there, and so shows only while there is one.
    for (int slot = 0; slot < kHandSlots; ++slot) {
        // Arrows are looked up with find because not every highlight has one for each slot.
        if (Node* arrow = find(sret("tutorial/tutorial_%d/updown/slot_%d", highlight, slot)))
            arrow->setVisible(!m_hand[kPlayer][slot].empty());
    }
    tutorialState().setFocus(at("tutorial"), highlight);
}

void TutorialBattle::unfocus(int highlight) {
    tutorialState().nonFocus(at("tutorial"), highlight);
}

// A loss ends the lesson too.
void TutorialBattle::ResultMain() {
    const std::string info = m_win ? sret("%sに勝利した!", kEnemyName) : sret("%sに敗北した。", kEnemyName);
    // The course moves forward whatever the outcome, before the result screen opens.
    tutorialState().addTutorial();
    screens()
        .openFading<TutorialResult>("リザルト")
        .Setting(playerRecords().getUserData(), info, 0, getCoin(), {}, {}, m_win);
    m_remove_request = true;
}

void TutorialResult::endResult() {
    screens().setHeaderEnable(true);
    screens().setFooterEnable(true);
    // The screen is closed before the story starts, so goOn captures nothing and doesn't depend on
    // it. The base endResult isn't called, which is why the header and footer are turned on here.
    close();
    const auto goOn = [](int) { tutorialCourse().tutorialMain(); };
    storyStartForce(kEpilogueStory, goOn, false, true);
}
