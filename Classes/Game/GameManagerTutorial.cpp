/*
 * Drives the tutorial as a numbered course whose step is kept in local storage, so that it resumes
 * after a restart. tutorialMain opens what the current step needs; when that is done, addTutorial
 * moves the number on and tutorialMain runs again. Sub-steps live in memory and restart at 0 with
 * each advance. The training lesson and the "etc" hints have their own stored flags, and the focus
 * functions show and hide the highlights inside a holder node.
 */
#include "Game/Battle/TutorialBattle.h"
#include "Game/Gacha/GachaTop.h"
#include "Game/GameManager.h"
#include "Game/Menu/NamePopup.h"
#include "System/AdUtils.h"
#include "System/Buttons.h"
#include "System/Effects.h"
#include "System/Format.h"
#include "System/UserDefaultCache.h"

namespace {

constexpr int kPrologueStory = 50;
constexpr int kMeetingStory = 51;
// Shared by the fade-in and the wait before a tap counts, so a highlight takes no tap until it is
// fully shown.
constexpr float kFocusSeconds = 0.2f;

Node& highlightOf(Node& holder, int number) {
    return holder.at(sret("tutorial_%d", number));
}

void startTutorialBattle() {
    auto& battle = create<TutorialBattle>();
    game().setBattle(battle);
    battle.setName("チュートリアルバトル");
    battle.Setting();
}

}  // namespace

void GameManager::setTutorial(int step) {
    m_tutorialStep = step;
    localStore().setIntegerForKey("tutorial", step);
}

void GameManager::addTutorial() {
    // The finished step is the ceiling; further calls neither store nor report anything.
    if (m_tutorialStep >= kTutorialFinished) return;
    setTutorial(m_tutorialStep + 1);
    m_tutorialSubStep = 0;
    // Reports the step just entered: leaving step 3 sends TUTORIAL_4.
    AdUtils::sendAdjustEvent(sret("TUTORIAL_%d", m_tutorialStep));
}

void GameManager::tutorialMain() {
    clearTutorialReplay();
    // The game was quit after the server had made the draw: the characters are there, and the stones are gone.
    if (m_tutorialStep == kTutorialGacha && m_mode == Mode::Tutorial && !GachaTop::canPayTutorialDraw()) addTutorial();
    // Or between the training lesson's level-up and its closing story.
    if (m_tutorialStep == kTutorialTraning && !isTutorialTraning()) addTutorial();
    const int step = m_tutorialStep;
    if (step < kTutorialName || step > kTutorialFinished) return;

    tutorialOverlay().setVisible(step != kTutorialBattle && step != kTutorialFinished);
    // Relies on the steps' numeric order: those up to the battle run without header and footer.
    if (step <= kTutorialBattle) {
        setHeaderEnable(false);
        setFooterEnable(false);
    }
    // Handed to both stories as their end, so the prologue leads into the meeting and the meeting
    // into the battle.
    const auto nextStep = [this](int) {
        addTutorial();
        tutorialMain();
    };
    switch (step) {
        case kTutorialName: openDialog<NamePopup>().Setting(false); break;
        case kTutorialPrologue: storyStartForce(kPrologueStory, nextStep, false, false); break;
        case kTutorialMeeting: storyStartForce(kMeetingStory, nextStep, false, true); break;
        case kTutorialBattle: startTutorialBattle(); break;
        case kTutorialHome: changeMode(Mode::Home); break;
        case kTutorialGacha: changeMode(Mode::Gacha); break;
        case kTutorialDeck: changeMode(Mode::Ota); break;
        case kTutorialTraning: changeMode(Mode::Traning); break;
        case kTutorialStage: changeMode(Mode::Stage); break;
    }
}

void GameManager::tutorialMove(int step, int subStep, bool main) {
    // Acts only if the course still stands where the caller believes. After a main advance, a
    // second call for the old step finds another number and does nothing.
    if (step != m_tutorialStep || subStep != m_tutorialSubStep) return;
    main ? addTutorial() : addSubTutorial();
}

bool GameManager::getTutorialEtc(int number) const {
    return localStore().getBoolForKey(sret("tutorial_etc_%d", number));
}

void GameManager::endTutorialEtc(int number) {
    localStore().setBoolForKey(sret("tutorial_etc_%d", number), true);
}

// True while the lesson is still to be done. The answer can have a side effect: a first main
// character that is no longer number 0 at level 1 proves the lesson done, so the flag is stored
// and the overlay closed.
bool GameManager::isTutorialTraning() {
    if (localStore().getBoolForKey("traning_tutorial")) return false;
    const UserCharaData* hero = m_records.firstMainOta();
    if (!hero || (hero->masterId == 0 && hero->level == 1)) return true;
    endTutorialTraning();
    return false;
}

void GameManager::startTutorialTraning() {
    tutorialOverlay().setVisible(true);
}

void GameManager::closeTutorialTraning() {
    tutorialOverlay().setVisible(false);
}

void GameManager::endTutorialTraning() {
    closeTutorialTraning();
    localStore().setBoolForKey("traning_tutorial", true);
}

void GameManager::setFocus(Node& holder, int number) {
    Node& highlight = highlightOf(holder, number);
    // A repeated call leaves a shown highlight alone instead of restarting its fade.
    if (highlight.isVisible()) return;
    highlight.setVisible(true);
    highlight.setOpacity(0);
    highlight.run(act::fadeIn(kFocusSeconds));

    // Each arrow's tag says how far it bobs.
    if (const Node* arrows = highlight.find("updown")) {
        for (const Ref<Node>& arrow : arrows->children())
            setUpDownAnimeStart(*arrow, static_cast<float>(arrow->tag()), 0.5f);
    }
}

void GameManager::nonFocus(Node& holder, int number) {
    Node& highlight = highlightOf(holder, number);
    if (highlight.isVisible()) highlight.run(act::sequence({act::fadeOut(0.1f), act::hide()}));
}

void GameManager::setFocusTap(Node& holder, int number, Callback action) {
    Node& highlight = highlightOf(holder, number);
    // Checked before setFocus, which makes the highlight visible. A repeated call therefore keeps
    // the first action.
    if (highlight.isVisible()) return;
    setFocus(holder, number);

    auto& area = highlight.at<Widget>("tap");
    area.setVisible(false);
    area.run(act::sequence({act::delay(kFocusSeconds), act::show()}));
    onTap(area, Se::Button, std::move(action));
}
