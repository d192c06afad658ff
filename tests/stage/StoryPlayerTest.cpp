/*
 * Plays stories from Lua scripts that the tests write themselves, and checks what the window shows
 * and what the callback reports. The script is put in front of the game's assets, the story is
 * started by its number, and the callback adds to `endings` when it is over. The script's calls
 * queue their steps, so `main` has run before the player reads the first line. Tests that provoke
 * a fault take it out of the session, where they also check its text.
 */
#include <gmock/gmock.h>

#include "Game/ScreenStack.h"
#include "Game/Story/StoryStarts.h"
#include "engine/text/Text.h"
#include "tests/support/GameTest.h"
#include "tests/support/OwnFiles.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int kScene = 900;

class StoryPlayerTest : public LoggedInTest {
protected:
    /// Plays a story whose `main` runs `steps` with the handle in `s`.
    void start(const std::string& steps, bool skippable = true) {
        files.put("story_900.lua", "function main() s = ClassBind() " + steps + " end");
        // The forced start plays a story even if it has been seen, so one test can start the same
        // scene several times.
        storyStartForce(
            kScene, [this](int choice) { endings.push_back(choice); }, skippable, true);
    }

    std::string message() { return session.text("window_bg/text/description"); }

    /// Lets the message finish, then taps on to the next.
    void readOn() { play("wait_for('window_bg/page') tap_at(320, 900) wait(0.1)"); }

    test::OwnFiles files;
    // One entry for each ended story: the value of the last choice, or 0 without one.
    std::vector<int> endings;
};

}  // namespace

TEST_F(StoryPlayerTest, AChoicePicksItsBranchAndIsReportedOnce) {
    // The options are pairs of label and value, and the nil pair is left out. A message's last
    // argument ties it to an option by its place: 7 is second, so it leads to the line with 1.
    // getSelect gives -1 because nothing can have been chosen while the script is still queueing.
    start(R"(bg(s, 1) leftMessage(s, "私", 0, "どっち？\n\nえらんで") colorChangeMessage(s, "っち", 255, 0, 0)
             select(s, "赤", 10, nil, 0, 7, 20) assert(getSelect(s) == -1)
             rightMessage(s, "", 5, "赤だ", 0) rightMessage(s, "彼", 5, "七だ", 1) centerMessage(s, "私", 0, "おわり"))");
    play("wait_frames(2) tap_at(320, 900)");
    const auto& label = static_cast<engine::Text&>(session.get("window_bg/text/description"));
    EXPECT_EQ(label.letterOpacity(label.letterCount() - 1), 255) << "the first tap only completes the text";
    // Letter 1 is the first of the two that colorChangeMessage names.
    EXPECT_EQ(label.letterColor(1), Color(255, 0, 0));

    readOn();
    // Fast forward does not run past a choice: after five seconds the options are still there to
    // tap.
    play("tap('fast_button') wait(5) tap('fast_button') tap{text = '7'} wait(0.1)");
    EXPECT_EQ(message(), "七だ");
    EXPECT_EQ(session.get("adv/chara_0").color(), engine::kGray);
    play("tap('log_button')");
    // The log holds the lines shown so far, without the branch not taken, and joins the double
    // line break into one.
    EXPECT_EQ(session.text("log/log_list"), "私「どっち？\nえらんで」\n彼「七だ」");

    play("tap('log_close_button') tap('fast_button') wait_gone('popup/story', 3)");
    // The option's value is reported, not its place.
    EXPECT_THAT(endings, ElementsAre(20));
}

TEST_F(StoryPlayerTest, SkippingEndsWithTheLastChoiceAndASeenStoryIsNotShownAgain) {
    start(R"(select(s, "はい", 3) select(s, "いいえ", 4))");
    // The skip comes while the second choice is open, so the first one's 3 stands.
    play("tap_when_ready{text = 'はい'} wait_for{text = 'いいえ'} tap('skip_button') wait_gone('popup/story', 1)");
    // Not forced: the story has been seen, so it reports 0 without opening its window.
    storyStart(
        kScene, [this](int choice) { endings.push_back(choice); }, true);
    EXPECT_THAT(endings, ElementsAre(3, 0));
    EXPECT_FALSE(session.visible("popup/story"));

    start(R"(leftMessage(s, "私", 0, "とばせない"))", false);
    EXPECT_FALSE(session.visible("skip_button"));
}

TEST_F(StoryPlayerTest, WaitsForFadesMovesAndTimedTexts) {
    start(R"(bgBlackOut(s, 1) textPoint(s, "三年後", 320, 600, 1) bgBlackIn(s, 1) leftMove(s, 100, 255, 1) delay(s, 0.5)
             select(s) shake(s) shake(s))");
    // Two shakes in a row must leave the root where it stood before the first.
    const Vec2 rootPosition = screens().root().position();
    // The timed steps add up to 4.5 seconds. The checks fall at 1.5, inside the text, at 3.9, just
    // before the end, and at 4.9, after it. The select without options does not wait for a tap.
    session.wait(1.5);
    EXPECT_EQ(session.text("text_area"), "三年後");
    session.wait(2.4);
    EXPECT_TRUE(endings.empty());
    session.wait(1);
    EXPECT_THAT(endings, ElementsAre(0));
    EXPECT_EQ(screens().root().position(), rootPosition);
}

TEST_F(StoryPlayerTest, ABrokenScriptEndsAtOnceAndNeverRunsAnEarlierOne) {
    // Leaves a working `main` behind, which must not run in place of a script that fails to load.
    start(R"(leftMessage(s, "私", 0, "前の話"))");
    readOn();

    const std::pair<std::string, std::string> cases[] = {{"this is no Lua", "story_900.lua"},
                                                         {"leftMessage(nil, '', 0, '')", "the running story"},
                                                         {"while true do end", "story_900.lua"}};
    for (const auto& [steps, complaint] : cases) {
        endings.clear();
        start(steps);
        // No frame is stepped in between: the callback has been called by the time that start
        // returns.
        EXPECT_THAT(endings, ElementsAre(0));
        EXPECT_THAT(session.takeFaults(), ElementsAre(HasSubstr(complaint)));
    }
    storyStartForce(
        901, [this](int choice) { endings.push_back(choice); }, true, true);
    // The first 0 is left from the last case of the loop, the second comes from story 901, which
    // has no file yet.
    EXPECT_THAT(endings, ElementsAre(0, 0));
    EXPECT_THAT(session.takeFaults(), ElementsAre(HasSubstr("story_901.lua")));

    // A story that could not be told is told once it can be.
    storyStart(
        901, [this](int choice) { endings.push_back(choice); }, true);
    EXPECT_THAT(session.takeFaults(), ElementsAre(HasSubstr("story_901.lua")));
    files.put("story_901.lua", R"(function main() s = ClassBind() leftMessage(s, "私", 0, "やっと") end)");
    storyStart(
        901, [this](int choice) { endings.push_back(choice); }, true);
    play("wait_frames(2)");
    EXPECT_EQ(message(), "やっと");
}

TEST_F(StoryPlayerTest, AStoryIsSeenOnceItHasLoadedEvenIfItFailsWhilePlaying) {
    const std::pair<std::string, bool> cases[] = {{R"(leftMessage(s, "私", 0, "ここまで") error("途中で"))", true},
                                                  {"this is no Lua", false}};
    for (const auto& [steps, seen] : cases) {
        SCOPED_TRACE(steps);
        // Takes back the seen mark that the case before may have left.
        session.setStore("story_900", false);
        start(steps);
        EXPECT_THAT(session.takeFaults(), ElementsAre(HasSubstr("story_900.lua")));
        if (seen) {
            play("wait_for('window_bg/page')");
            EXPECT_EQ(message(), "ここまで") << "what was queued before the error plays";
            play("tap_at(320, 900)");
        }
        play("wait_gone('popup/story', 1)");

        // A story seen before ends at once without loading its script again.
        storyStart(
            kScene, [](int) {}, true);
        // The unforced start serves as a probe: an unseen story loads its script again and so
        // reports its fault again, a seen one reports nothing.
        EXPECT_EQ(session.takeFaults().empty(), seen);
    }
}

TEST_F(StoryPlayerTest, TheWindowStandsOnTheBottomEdgeAtItsNormalHeightAndWhereAStoryMovesIt) {
    // The number is the height at which the frame's lower edge should stand, give or take 8.
    const std::pair<std::string, float> cases[] = {{"", 0}, {"bgYPos(s, 721)", 580}, {"bgYPos(s, 721) bgYReset(s)", 0}};
    for (const auto& [steps, bottom] : cases) {
        SCOPED_TRACE(steps);
        start("bg(s, 1) " + steps + R"( leftMessage(s, "私", 0, "ここ"))");
        play("wait_for('window_bg/page')");
        const engine::Rect box = session.get("window_bg/frame").worldBounds();
        EXPECT_NEAR(box.y, bottom, 8);
        if (bottom == 0) {
            EXPECT_LE(session.get("window_bg/black").worldBounds().top(), box.y)
                << "the band must not hide the scene above the box";
        }
        // Closes the window, so that the next case does not find this one.
        play("tap('skip_button') wait_gone('popup/story', 1)");
    }
}
