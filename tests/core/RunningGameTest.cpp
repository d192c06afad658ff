/*
 * Checks how screens reach the parts of the running game through global accessors. PartsTest
 * installs separate parts without a game manager, which is enough for pages, dialogs and the
 * tutorial course to work. The death tests install nothing, or one game too many, and expect the
 * program to stop with a message that names the problem.
 */
#include "Game/RunningGame.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Game/GameManager.h"
#include "System/Screen.h"
#include "tests/support/PartsTest.h"

namespace {

using RunningGameTest = PartsTest;

// A page and a dialog of System reach the stack through the table, with no game manager behind them.
TEST_F(RunningGameTest, ScreensRunOnThePartsAlone) {
    // Installed parts alone do not count as a running game, yet each accessor must return the very
    // object that the fixture holds.
    EXPECT_FALSE(isGameRunning());
    EXPECT_EQ(&playerRecords(), &records);
    EXPECT_EQ(&tutorialState(), &tutorial);
    EXPECT_EQ(&tutorialCourse(), &course);
    EXPECT_EQ(&footerHold(), &footer);
    EXPECT_EQ(&loginSession(), &session);
    EXPECT_EQ(&modeMusic(), &music);
    EXPECT_EQ(&debugSwitches(), &debug);

    Layer& page = screens().openPage<Layer>("ホーム");
    Screen& shown = create<Screen>();
    screenHost().setPopup(shown, true, false);
    // The weak reference does not keep the dialog alive, so it shows when the dialog is really
    // destroyed.
    const Weak<Screen> dialog = shown;
    frames(1);
    EXPECT_EQ(screens().topPage(), &page);
    EXPECT_FALSE(screens().isNoPopup());

    dialog->close();
    // The stack forgets the dialog at once but frees it a frame later, so code still running
    // inside it does not lose its object.
    EXPECT_TRUE(screens().isNoPopup());
    EXPECT_TRUE(dialog) << "a screen that closes itself lives to the next frame";
    frames(1);
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(root.at("popup").isVisible());
}

// The course leads each later step to its screen through the mode switch that it is handed, with the overlay shown,
// and a finished course to nothing.
TEST_F(RunningGameTest, TheCourseLeadsEachLaterStepToItsModeThroughTheSwitch) {
    Node& overlay = root.add(create<Layer>(), "tutorial");
    tutorial.attach(root);
    const std::pair<int, Mode> steps[] = {{kTutorialHome, Mode::Home},
                                          {kTutorialGacha, Mode::Gacha},
                                          {kTutorialDeck, Mode::Ota},
                                          {kTutorialTraning, Mode::Traning},
                                          {kTutorialStage, Mode::Stage}};
    for (const auto& [step, mode] : steps) {
        tutorial.setTutorial(step);
        // A replay is set and the overlay hidden before each step, so that the checks below see
        // tutorialMain() change them.
        tutorial.setTutorialReplay(52);
        overlay.setVisible(false);
        modes.changes.clear();
        tutorialCourse().tutorialMain();
        EXPECT_EQ(modes.changes, std::vector<Mode>{mode}) << "step " << step;
        EXPECT_TRUE(overlay.isVisible()) << "step " << step;
        EXPECT_FALSE(tutorial.hasTutorialReplay()) << "step " << step;
    }

    tutorial.setTutorial(kTutorialFinished);
    modes.changes.clear();
    tutorialCourse().tutorialMain();
    EXPECT_TRUE(modes.changes.empty());
    // The last step left the overlay visible, so finishing has to hide it.
    EXPECT_FALSE(overlay.isVisible());
}

using RunningGameDeathTest = testing::Test;

TEST_F(RunningGameDeathTest, APartThatNoGameHoldsStopsTheProgramWithItsName) {
    // EXPECT_DEATH runs its statement in a child process, so this one lives on to try the next
    // accessor.
    EXPECT_DEATH(playerRecords(), "No running game holds the player's records");
    EXPECT_DEATH(screens(), "No running game holds the screens");
    EXPECT_DEATH(game(), "No running game holds the game manager");
    EXPECT_DEATH(screenHost(), "No running game hosts the screens");
    EXPECT_FALSE(isGameRunning());
}

TEST_F(RunningGameDeathTest, ASecondGameCannotStartBesideTheFirst) {
    // The named object keeps its game installed to the end of the test, so the temporary below is
    // the second.
    const InstalledGame first{{}};
    EXPECT_DEATH(InstalledGame{{}}, "A second game was started while one runs");
}

}  // namespace
