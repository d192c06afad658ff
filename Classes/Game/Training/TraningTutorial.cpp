#include "Game/Training/TraningTutorial.h"

#include "Game/Story/StoryStarts.h"
#include "Game/TutorialCourse.h"
#include "Game/TutorialState.h"
#include "Game/TutorialTour.h"

namespace {

/// The highlights of the root's overlay, named after what they point at.
enum Highlight : int {
    kTapMarker = 29,
    kTraningButton = 31,
    kDecideButton = 32,
    kCardButton = 33,
    kAbilityButton = 34,
    kMenuLevelButton = 35,
    kPowerUpPanel = 36,
    kCharaToTrain = 37,
    kStepUnderWay = 38,
    kMenuButtons = 40,
    kPushButton = 41,
    kReturnButton = 42,
    kPowerUpButton = 43,
    kConfirmLevels = 45,
};

/// The course's sub-steps, named after the moment that each waits for.
enum SubStep : int {
    kOpening = 0,
    kFirstChoice = 1,
    kFirstPush = 2,
    kFirstTraning = 3,
    kBackHome = 4,
    kPowerUp = 5,
    kLevelsSent = 8,
};

constexpr int kClosingStory = 46;

void moveFocus(Highlight from, Highlight to) {
    tutorialState().nonFocus(from);
    tutorialState().setFocus(to);
}

void nextSubStep() {
    tutorialState().addSubTutorial();
}

/// Takes the highlight `from` away and tells the stories, each under its own highlight.
void teach(Highlight from, std::vector<TourStop> stops, Callback onEnd = nextSubStep) {
    tutorialState().nonFocus(from);
    tutorialTour(std::move(stops), std::move(onEnd));
}

void teachChoosing() {
    teach(kTraningButton, {{35, kMenuButtons}}, [] {
        moveFocus(kMenuButtons, kDecideButton);
        nextSubStep();
    });
}

void teachPowerUp() {
    teach(kPowerUpButton,
          {{39, kPowerUpPanel}, {40, kCardButton}, {41, kAbilityButton}, {42, kMenuLevelButton}, {43, kAbilityButton}});
}

void closeCourse() {
    storyTutorialStart(kClosingStory, [](int) {
        tutorialState().endTutorialTraning();
        // The deck lesson passes over this step; nothing else would lead on from it.
        if (tutorialState().getTutorial() != kTutorialTraning) return;
        tutorialState().addTutorial();
        tutorialCourse().tutorialMain();
    });
}

}  // namespace

void traningTutorialOpened(const UserCharaData& chara) {
    if (!tutorialState().isTutorialTraning()) return;
    tutorialState().startTutorialTraning();
    if (chara.level >= 2) {
        tutorialState().nonFocus(kCharaToTrain);
        closeCourse();
    } else if (chara.getTraningEnergy() < UserCharaData::kMaxTraningEnergy) {
        // The first training was done in an earlier run of the game.
        tutorialState().nonFocus(kCharaToTrain);
        while (tutorialState().getSubTutorial() < kBackHome) nextSubStep();
    } else if (tutorialState().getSubTutorial() == kOpening) {
        teach(kCharaToTrain, {{34, kTraningButton}});
    }
}

void traningTutorialModeEntered(TraningMode mode) {
    if (!tutorialState().isTutorialTraning()) {
        if (mode == TraningMode::PowerUp && tutorialState().getTutorial() == kTutorialStage) closeCourse();
        return;
    }
    const auto isAt = [mode](TraningMode wanted, SubStep subStep) {
        return mode == wanted && tutorialState().getSubTutorial() == subStep;
    };
    if (isAt(TraningMode::Choice, kFirstChoice)) {
        teachChoosing();
    } else if (isAt(TraningMode::Ready, kFirstPush)) {
        teach(kDecideButton, {{36, kPushButton}});
    } else if (isAt(TraningMode::Playing, kFirstTraning)) {
        // The panel that names the step takes the push button's place.
        moveFocus(kPushButton, kStepUnderWay);
    } else if (isAt(TraningMode::Gains, kFirstTraning)) {
        moveFocus(kStepUnderWay, kTapMarker);
    } else if (isAt(TraningMode::Choice, kFirstTraning)) {
        // The marker's highlight has done its work, and would cover the button that comes next.
        tutorialState().nonFocus(kStepUnderWay);
        tutorialState().nonFocus(kTapMarker);
        teach(kPushButton, {{37, kReturnButton}});
    } else if (isAt(TraningMode::Home, kBackHome)) {
        teach(kReturnButton, {{38, kPowerUpButton}});
    } else if (isAt(TraningMode::PowerUp, kPowerUp)) {
        teachPowerUp();
    }
}

void traningTutorialLevelsSaved() {
    if (tutorialState().getSubTutorial() != kLevelsSent) return;
    tutorialState().nonFocus(kConfirmLevels);
    nextSubStep();
    closeCourse();
}
