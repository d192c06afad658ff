#include "Game/RunningGame.h"

#include <gtest/gtest.h>

#include "Game/GameManager.h"
#include "System/Screen.h"
#include "tests/support/PartsTest.h"

namespace {

using RunningGameTest = PartsTest;

// A page and a dialog of System reach the stack through the table, with no game manager behind them.
TEST_F(RunningGameTest, ScreensRunOnThePartsAlone) {
    EXPECT_FALSE(isGameRunning());
    EXPECT_EQ(&playerRecords(), &records);
    EXPECT_EQ(&tutorialState(), &tutorial);
    EXPECT_EQ(&loginSession(), &session);
    EXPECT_EQ(&modeMusic(), &music);
    EXPECT_EQ(&debugSwitches(), &debug);

    Layer& page = screens().openPage<Layer>("ホーム");
    Screen& shown = create<Screen>();
    screenHost().setPopup(shown, true, false);
    const Weak<Screen> dialog = shown;
    frames(1);
    EXPECT_EQ(screens().topPage(), &page);
    EXPECT_FALSE(screens().isNoPopup());

    dialog->close();
    EXPECT_TRUE(screens().isNoPopup());
    EXPECT_TRUE(dialog) << "a screen that closes itself lives to the next frame";
    frames(1);
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(root.at("popup").isVisible());
}

using RunningGameDeathTest = testing::Test;

TEST_F(RunningGameDeathTest, APartThatNoGameHoldsStopsTheProgramWithItsName) {
    EXPECT_DEATH(playerRecords(), "No running game holds the player's records");
    EXPECT_DEATH(screens(), "No running game holds the screens");
    EXPECT_DEATH(game(), "No running game holds the game manager");
    EXPECT_DEATH(screenHost(), "No running game hosts the screens");
    EXPECT_FALSE(isGameRunning());
}

TEST_F(RunningGameDeathTest, ASecondGameCannotStartBesideTheFirst) {
    const InstalledGame first{{}};
    EXPECT_DEATH(InstalledGame{{}}, "A second game was started while one runs");
}

}  // namespace
