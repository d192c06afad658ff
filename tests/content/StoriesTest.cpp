/*
 * Plays each story script in the running game, tapping through it as a player would, and measures
 * the message window on the way. A story that offers choices is played three times, with a
 * different answer each time. A second test needs no game: it searches the text of all the scripts
 * for each function that stories can call, so that each one is in use somewhere.
 */
#include <filesystem>

#include "Game/Story/StoryStarts.h"
#include "System/EngineNames.h"
#include "core/Disk.h"
#include "tests/support/GameTest.h"

using StoryContent = LoggedInTest;

// A script error, or a picture or sound that is not there, is a fault and so fails the test.
TEST_F(StoryContent, EveryStoryPlaysToItsEndInsideItsWindowAndTheScreenOnEveryBranch) {
    for (const auto& entry : std::filesystem::directory_iterator("content/stories")) {
        const std::string name = entry.path().stem();
        SCOPED_TRACE(name);
        // The number after the last underscore is the id: a name that ends in "_012" gives 12.
        const int id = std::stoi(name.substr(name.rfind('_') + 1));
        const bool chooses = engine::readFile(entry.path())->find(" select(") != std::string::npos;
        // A story without a choice would run the same way each time, so it is played once.
        for (int branch = 0; branch < (chooses ? 3 : 1); ++branch) {
            bool ended = false;
            // Runs when the story ends and stops the tapping loop below. It holds a reference to
            // the flag of this branch, so the story must end before the flag goes out of scope.
            const StoryEnd onEnd = [&](int) { ended = true; };
            // Training stories and stage stories have separate numbers and separate starters, and
            // the file's name tells which one applies.
            name.starts_with("traning") ? storyTraningStartForce(id, onEnd, true)
                                        : storyStartForce(id, onEnd, true, true);

            for (int taps = 0; !ended; ++taps) {
                // A story that no longer reacts to taps fails here and does not hang the test run.
                ASSERT_LT(taps, 1000);
                // There may be no message on screen, for instance during a change of background,
                // and then there is nothing to measure.
                if (const Node* message = session.find("window_bg/text/description")) {
                    const engine::Rect text = message->worldBounds();
                    const engine::Rect window = session.get("window_bg/frame").worldBounds();
                    // The upper right corner of the text is tested, which catches a line that is
                    // too long for the window.
                    ASSERT_TRUE(window.contains({text.right(), text.y})) << message->describe();
                    // However high a story puts its box, the log button on the box's top edge stays on screen.
                    const engine::Rect log = session.get("window_bg/log_button").worldBounds();
                    ASSERT_LE(log.top(), 1136) << session.get("window_bg").describe();
                }
                // Looked up again before each tap, since the buttons come and go with the story.
                const std::vector<Node*> rows = session.findAll("select/list/button");
                // Without buttons the tap goes to a fixed point and moves the story on. With them
                // the branch picks the row, wrapped to the number of rows: branch 2 takes the
                // third of three, but the first of two. The same branch is used for each choice in
                // the story.
                session.tapAt(rows.empty() ? Vec2(320, 1000) : rows[branch % rows.size()]->worldBounds().center());
            }
        }
    }
}

TEST(StoryScripts, UseEveryFunctionBetweenThem) {
    // All scripts are joined into one text, so a function is covered as soon as a single story
    // calls it.
    std::string scripts;
    for (const auto& entry : std::filesystem::directory_iterator("content/stories"))
        scripts += *engine::readFile(entry.path());
    // The space before some names keeps a longer name from counting for a shorter one: "allbg("
    // contains "bg(", and "stop_simple_se(" contains "simple_se(".
    for (const char* function : {"ClassBind",
                                 "leftMessage",
                                 "rightMessage",
                                 "centerMessage",
                                 "colorChangeMessage",
                                 "leftBlack",
                                 "rightBlack",
                                 "centerBlack",
                                 "leftDisible",
                                 "rightDisible",
                                 "centerDisible",
                                 "bgDisible",
                                 "delay",
                                 "shake",
                                 "exclamation",
                                 " bg",
                                 " se",
                                 "voice",
                                 "bgm",
                                 "stopBgm",
                                 " simple_se",
                                 "stop_simple_se",
                                 "allbg",
                                 "textPoint",
                                 "getSelect",
                                 " select",
                                 "bgBlackOut",
                                 "bgBlackIn",
                                 "bgBlackAll",
                                 "flash",
                                 "leftMove",
                                 "centerMove",
                                 "rightMove",
                                 "bgYPos",
                                 "bgYReset"}) {
        // The bracket closes the name on its other side, so that a call of "bgm" does not count as
        // one of "bg".
        EXPECT_NE(scripts.find(function + std::string("(")), std::string::npos) << function;
    }
}
