#include "Game/GameManager.h"
#include "System/News.h"
#include "System/Popup.h"
#include "tests/support/GameTest.h"

namespace {

using DialogsTest = LoggedInTest;

TEST_F(DialogsTest, ADialogColoursEveryOccurrenceBlocksWhatIsBehindAndActsOnce) {
    constexpr Color kRed{255, 0, 0};
    int confirmed = 0;
    const Popup& dialog = showDialog("確認", "萌石で萌石", {"やめる"}, {"買う", [&] { ++confirmed; }},
                                     {{kRed, "萌石"}, {kRed, "コイン"}, {kRed, ""}});
    std::string marks;
    for (std::size_t letter = 0; letter < 5; ++letter) {
        marks += dialog.at<Text>("popup/description").letterColor(letter) == kRed ? 'R' : '.';
    }
    EXPECT_EQ(marks, "RR.RR");

    session.wait(0.5);
    EXPECT_FALSE(session.canTap("footer/menu_1"));
    session.tap("num_1/button_1");
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(game().isNoPopup());
}

TEST_F(DialogsTest, TheNewsCanBeOpenedAgainAndShowsANoticeWhenItsPageFails) {
    int closed = 0;
    game().startNews([&] { ++closed; }, true);
    play("wait_for{contains = 'ようこそ'} assert(not visible('menu/ng')) tap_when_ready('close_button')");

    play("server_down()");
    game().startNews([&] { closed += 10; }, false);
    play("wait_for('menu/ng') assert(not visible{contains = 'ようこそ'}) tap_when_ready('close_button')");
    EXPECT_EQ(closed, 11);
    EXPECT_TRUE(game().isNoPopup());
}

}  // namespace
