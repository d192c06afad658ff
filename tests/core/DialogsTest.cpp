#include <algorithm>
#include <numeric>

#include "Game/GameManager.h"
#include "Game/ScreenStack.h"
#include "Game/Versus/Rankup.h"
#include "System/News.h"
#include "System/Popup.h"
#include "engine/render/Bitmap.h"
#include "tests/support/GameTest.h"
#include "tests/support/TempFolder.h"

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
    EXPECT_TRUE(screens().isNoPopup());
}

TEST_F(DialogsTest, TheNewsCanBeOpenedAgainAndShowsANoticeWhenItsPageFails) {
    int closed = 0;
    game().startNews([&] { ++closed; }, true);
    play("wait_for{contains = 'ようこそ'} assert(not visible('menu/ng')) tap_when_ready('close_button')");

    play("server_down()");
    game().startNews([&] { closed += 10; }, false);
    play("wait_for('menu/ng') assert(not visible{contains = 'ようこそ'}) tap_when_ready('close_button')");
    EXPECT_EQ(closed, 11);
    EXPECT_TRUE(screens().isNoPopup());
}

/// On the wide design, with walls beside the middle 640 points.
class WideTest : public GameTest {
protected:
    void SetUp() override {
        session.options().size = {874, 1136};
        session.options().shotsDir = folder.path();
    }

    /// The left wall as it is drawn now: the brightness of a pixel every 10 design points.
    std::vector<int> leftWall(const std::string& shot) {
        session.shot(shot);
        const std::optional<engine::Bitmap> frame = engine::readPicture(folder / (shot + ".png"));
        // The design is shown whole and centred, with bars along the window's longer side.
        const float scale =
            std::min(static_cast<float>(frame->width) / kWideWidth, static_cast<float>(frame->height) / kHeight);
        const float left = (static_cast<float>(frame->width) - kWideWidth * scale) / 2;
        const float bottom = (static_cast<float>(frame->height) - kHeight * scale) / 2;
        std::vector<int> wall;
        for (int y = 5; y < kHeight; y += 10) {
            for (int x = 5; x < kWallWidth; x += 10) {
                const engine::Pixel pixel =
                    frame->at(static_cast<int>(left + x * scale), static_cast<int>(bottom + y * scale));
                wall.push_back(pixel.r + pixel.g + pixel.b);
            }
        }
        return wall;
    }

    /// How much darker the left wall is with the node shown than with it hidden, as a share of its brightness.
    float dimmingOf(const std::string& path) {
        engine::Node& node = session.get(path);
        const std::vector<int> shown = leftWall("shown");
        node.setVisible(false);
        const std::vector<int> hidden = leftWall("hidden");
        node.setVisible(true);
        const float bright = static_cast<float>(std::reduce(hidden.begin(), hidden.end()));
        return 1 - static_cast<float>(std::reduce(shown.begin(), shown.end())) / bright;
    }

    static constexpr int kWideWidth = 854, kHeight = 1136, kWallWidth = 103;
    test::TempFolder folder;
};

class WideDialogsTest : public WideTest {
protected:
    void SetUp() override {
        WideTest::SetUp();
        play("game.log_in()");
    }
};

TEST_F(WideDialogsTest, ADialogDimsTheWallsAndNothingThatOverflowsTheMiddleShowsOnThem) {
    const std::vector<int> bare = leftWall("home");
    Popup& first = showNotice("確認", "どうしますか？");
    session.wait(0.5);
    const std::vector<int> dimmed = leftWall("dialog");
    for (std::size_t spot = 0; spot < bare.size(); ++spot) ASSERT_LE(dimmed[spot], bare[spot]) << spot;
    EXPECT_LT(std::reduce(dimmed.begin(), dimmed.end()), std::reduce(bare.begin(), bare.end()) * 7 / 10);

    // The rank-up's light spins out past the middle, and its backdrop is as wide as the walls.
    Popup& second = showNotice("確認", "どうしますか？");
    session.wait(0.5);
    const std::vector<int> twice = leftWall("two_dialogs");
    screens().removeNode(second);
    screens().openDialog<Rankup>().Setting(0, 1, [] {});
    session.wait(1);
    const std::vector<int> underRankUp = leftWall("rank_up");
    for (std::size_t spot = 0; spot < bare.size(); ++spot) ASSERT_NEAR(underRankUp[spot], twice[spot], 6) << spot;
    screens().removeNode(first);
}

// The first battle's lessons lie in the battle's own layout, which the popups' clip holds to the middle, and a
// story's choice lies in a popup too. Their dimming reaches the walls all the same, which a backing has already
// dimmed once.
TEST_F(WideTest, TheFirstBattlesLessonsDimTheWallsToo) {
    play("set_store('tutorial', 3) game.tap_title() require('tutorial').play_to(3)");
    EXPECT_GT(dimmingOf("tutorial/tutorial_3"), 0.2f);
}

TEST_F(WideDialogsTest, AStorysChoiceDimsTheWallsToo) {
    play(R"(
        local story = require('story')
        fixture('story', { id = 516, traning = true })
        wait_until(function()
          if visible('story/menu/main/select') then return true end
          if story.is_open() then tap_at(320, 900) end
          wait(0.1)
        end, "the story's choice")
    )");
    EXPECT_GT(dimmingOf("story/menu/main/select"), 0.2f);
}

}  // namespace
