/*
 * Tracks progress through the first course and fades the highlights that point at the next thing
 * to touch. The step is written to the local store whenever it changes, while the sub-step lives
 * in memory and returns to 0 when addTutorial moves on. Highlights are found by number under a
 * holder, by default the root's overlay, so attach must run before that overlay is used.
 */
#include "Game/TutorialState.h"

#include <algorithm>

#include "Game/Records/PlayerRecords.h"
#include "System/AdUtils.h"
#include "System/Buttons.h"
#include "System/Effects.h"
#include "System/Format.h"
#include "System/UserDefaultCache.h"

namespace {

constexpr float kFocusSeconds = 0.2f;

Node& highlightOf(Node& holder, int number) {
    return holder.at(sret("tutorial_%d", number));
}

}  // namespace

void TutorialState::attach(Node& root) {
    m_root = root;
    // A step out of range, however it came into the store, must not leave the course with nothing to show.
    m_step = std::clamp<int>(localStore().getIntegerForKey("tutorial"), kTutorialName, kTutorialFinished);
}

void TutorialState::setTutorial(int step) {
    m_step = step;
    localStore().setIntegerForKey("tutorial", step);
}

// The event carries the step just reached: leaving step 4 reports TUTORIAL_5. At the last step
// nothing is stored or sent.
void TutorialState::addTutorial() {
    if (m_step >= kTutorialFinished) return;
    setTutorial(m_step + 1);
    m_subStep = 0;
    AdUtils::sendAdjustEvent(sret("TUTORIAL_%d", m_step));
}

// Both numbers must match, so a repeated call does nothing: after (5, 2) has advanced either
// counter, a second (5, 2) no longer fits.
void TutorialState::tutorialMove(int step, int subStep, bool main) {
    if (step != m_step || subStep != m_subStep) return;
    main ? addTutorial() : addSubTutorial();
}

bool TutorialState::getTutorialEtc(int number) const {
    return localStore().getBoolForKey(sret("tutorial_etc_%d", number));
}

void TutorialState::endTutorialEtc(int number) {
    localStore().setBoolForKey(sret("tutorial_etc_%d", number), true);
}

// This is more than a question: when the main character is no longer masterId 0 at level 1, it
// hides the overlay and stores the lesson as done, so later calls stop at the flag.
bool TutorialState::isTutorialTraning() {
    if (localStore().getBoolForKey("traning_tutorial")) return false;
    const UserCharaData* hero = m_records.firstMainOta();
    if (!hero || (hero->masterId == 0 && hero->level == 1)) return true;
    endTutorialTraning();
    return false;
}

void TutorialState::startTutorialTraning() {
    tutorialOverlay().setVisible(true);
}

void TutorialState::closeTutorialTraning() {
    tutorialOverlay().setVisible(false);
}

void TutorialState::endTutorialTraning() {
    closeTutorialTraning();
    localStore().setBoolForKey("traning_tutorial", true);
}

void TutorialState::setFocus(Node& holder, int number) {
    Node& highlight = highlightOf(holder, number);
    // A highlight that is already up is left alone, or its fade would start again from nothing.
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

void TutorialState::nonFocus(Node& holder, int number) {
    Node& highlight = highlightOf(holder, number);
    // It is hidden after the fade because visibility, not opacity, is what setFocus tests.
    if (highlight.isVisible()) highlight.run(act::sequence({act::fadeOut(0.1f), act::hide()}));
}

void TutorialState::setFocusTap(Node& holder, int number, Callback action) {
    Node& highlight = highlightOf(holder, number);
    if (highlight.isVisible()) return;
    setFocus(holder, number);

    auto& area = highlight.at<Widget>("tap");
    // The tap area appears only after the 0.2 seconds of the fade, so a touch meant for what was
    // there before does not trigger the action.
    area.setVisible(false);
    area.run(act::sequence({act::delay(kFocusSeconds), act::show()}));
    onTap(area, Se::Button, std::move(action));
}
