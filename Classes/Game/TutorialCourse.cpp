#include "Game/Battle/TutorialBattle.h"
#include "Game/Gacha/GachaTop.h"
#include "Game/GameManager.h"
#include "Game/Menu/NamePopup.h"
#include "Game/Story/StoryStarts.h"

namespace {

constexpr int kPrologueStory = 50;
constexpr int kMeetingStory = 51;

void startTutorialBattle() {
    auto& battle = create<TutorialBattle>();
    screens().setBattle(battle);
    battle.setName("チュートリアルバトル");
    battle.Setting();
}

}  // namespace

void GameManager::tutorialMain() {
    m_tutorial.clearTutorialReplay();
    // The game was quit after the server had made the draw: the characters are there, and the stones are gone.
    if (getTutorial() == kTutorialGacha && m_mode == Mode::Tutorial && !GachaTop::canPayTutorialDraw()) addTutorial();
    // Or between the training lesson's level-up and its closing story.
    if (getTutorial() == kTutorialTraning && !isTutorialTraning()) addTutorial();
    const int step = getTutorial();
    if (step < kTutorialName || step > kTutorialFinished) return;

    m_tutorial.tutorialOverlay().setVisible(step != kTutorialBattle && step != kTutorialFinished);
    if (step <= kTutorialBattle) {
        setHeaderEnable(false);
        setFooterEnable(false);
    }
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
