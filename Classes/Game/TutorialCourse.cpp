/*
 * Turns the stored step into what the player sees: a dialog, a story, the scripted battle or a
 * change of mode. Before it reads the step, it moves past lessons whose effect is already in the
 * records but whose step was never advanced. Stories lead on by themselves, since their end
 * advances the step and enters tutorialMain again.
 */
#include "Game/TutorialCourse.h"

#include "Game/Battle/TutorialBattle.h"
#include "Game/Gacha/GachaTop.h"
#include "Game/Menu/NamePopup.h"
#include "Game/Mode.h"
#include "Game/ScreenStack.h"
#include "Game/Story/StoryStarts.h"
#include "Game/TutorialState.h"

namespace {

constexpr int kPrologueStory = 50;
constexpr int kMeetingStory = 51;

void startTutorialBattle(ScreenStack& screens) {
    auto& battle = create<TutorialBattle>();
    screens.setBattle(battle);
    battle.setName("チュートリアルバトル");
    battle.Setting();
}

}  // namespace

void TutorialCourse::tutorialMain() {
    // The replay offered so far belongs to a story already told, so it goes before the new step
    // shows.
    m_tutorial.clearTutorialReplay();
    // The game was quit after the server had made the draw: the characters are there, and the stones are gone.
    if (m_tutorial.getTutorial() == kTutorialGacha && m_modes.getMode() == Mode::Tutorial &&
        !GachaTop::canPayTutorialDraw()) {
        m_tutorial.addTutorial();
    }
    // Or between the training lesson's level-up and its closing story.
    if (m_tutorial.getTutorial() == kTutorialTraning && !m_tutorial.isTutorialTraning()) m_tutorial.addTutorial();
    // Read only after the catch-up above, so a skipped step is never shown: a paid draw at step 5
    // becomes 6 and opens Mode::Ota in this same call.
    const int step = m_tutorial.getTutorial();
    if (step < kTutorialName || step > kTutorialFinished) return;

    m_tutorial.tutorialOverlay().setVisible(step != kTutorialBattle && step != kTutorialFinished);
    if (step <= kTutorialBattle) {
        m_screens.setHeaderEnable(false);
        m_screens.setFooterEnable(false);
    }
    // The story's argument is ignored; when step 1 ends, the step becomes 2 and the next case
    // starts the second story.
    const auto nextStep = [this](int) {
        m_tutorial.addTutorial();
        tutorialMain();
    };
    switch (step) {
        case kTutorialName: m_screens.openDialog<NamePopup>().Setting(false); break;
        case kTutorialPrologue: storyStartForce(kPrologueStory, nextStep, false, false); break;
        case kTutorialMeeting: storyStartForce(kMeetingStory, nextStep, false, true); break;
        case kTutorialBattle: startTutorialBattle(m_screens); break;
        case kTutorialHome: m_modes.changeMode(Mode::Home); break;
        case kTutorialGacha: m_modes.changeMode(Mode::Gacha); break;
        case kTutorialDeck: m_modes.changeMode(Mode::Ota); break;
        case kTutorialTraning: m_modes.changeMode(Mode::Traning); break;
        case kTutorialStage: m_modes.changeMode(Mode::Stage); break;
    }
}
