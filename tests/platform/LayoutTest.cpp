/*
 * Loads scene trees and timelines from JSON layouts and checks how they behave and how they fail.
 * The fixture opens the file search on a temporary folder and writes one board there, which most
 * tests load. Timelines run as actions on a node and move only when the director ticks, 60 frames
 * to the second, so the expected values are counted in frames. Faults are collected instead of
 * ending a test.
 */
#include "engine/layout/Layout.h"

#include <fstream>

#include "core/Fault.h"
#include "core/FileSearch.h"
#include "engine/ui/ListView.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// "slide" moves x during its first half only and keeps the last key's value after that, while its
// event "c" and the hiding fall on the very last frame. The empty node name in "fade" means the
// node on which the timeline is played.
constexpr const char* kBoard = R"({
  "root": {"name": "root", "children": [
    {"name": "frame", "children": [{"type": "Panel", "name": "board", "x": 5, "width": 40, "height": 20, "tag": 3}]},
    {"type": "ListView", "name": "list", "width": 10, "height": 50, "children": [{"width": 10, "height": 80}]}]},
  "animations": {
    "slide": {"frames": 20, "events": [[0, "a"], [10, "b"], [20, "c"]], "tracks": [
      {"node": "board", "property": "x", "keys": [[0, 0], [10, 100]]},
      {"node": "board", "property": "visible", "keys": [[0, true], [20, false]]}]},
    "fade": {"frames": 10, "tracks": [{"node": "", "property": "opacity", "keys": [[0, 255], [10, 0]]}]}}})";

class LayoutTest : public SceneTest {
protected:
    LayoutTest() {
        FileSearch::instance().open(folder.path(), "");
        write("Board.csb", kBoard);
    }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        // Tests write the same name again and again, so the search must forget what it knew of it.
        FileSearch::instance().invalidate();
    }

    test::TempFolder folder;
    FaultLog faults;
};

}  // namespace

TEST_F(LayoutTest, EachLoadIsAFreshTree) {
    loadLayout("Board.csb").at("frame/board").setX(99);
    // The reference stays valid because no frame runs in this test; a node that nobody holds lasts
    // until the frame ends.
    const Node& root = loadLayout("Board.csb");
    EXPECT_EQ(root.at("frame/board").bounds(), Rect(5, 0, 40, 20));
    EXPECT_EQ(root.at("frame/board").tag(), 3);
    // The content is 80 high in a list of 50, which leaves 30 to scroll.
    EXPECT_EQ(root.at<ListView>("list").maxOffset(), 30);
    EXPECT_TRUE(faults.messages().empty());
}

TEST_F(LayoutTest, ABrokenFileIsAFaultThatNamesFileAndPlace) {
    // The first case cuts the board off after 200 characters, so it fails in the parser; the
    // others parse but do not describe a valid layout.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(kBoard).substr(0, 200), "layout Bad.csb: line"},
        {"[]", "root: is missing"},
        {R"({"root": {"children": [{"name": "a", "type": "Blob"}]}})", "root/a: unknown type \"Blob\""},
        {R"({"root": {"children": [{"name": "a", "x": "1"}]}})", "root/a.x: expected a number"},
        {R"({"root": {"color": "red"}})", "root.color: expected a colour"},
        {R"({"root": {}, "animations": {"in": {"tracks": [{"property": "x"}]}}})", "in.tracks[0]: a track needs a key"},
    };
    for (const auto& [text, complaint] : cases) {
        write("Bad.csb", text);
        // A failed load still returns a usable node, with no children even where the fault lies in
        // a child.
        EXPECT_TRUE(loadLayout("Bad.csb").children().empty());
        EXPECT_TRUE(faults.mentions(complaint)) << faults.messages().back();
    }
}

TEST_F(LayoutTest, TimelinesFindTheirNodesBeneathAnyRunnerAndRunSideBySide) {
    const Node& board = scene.add(loadLayout("Board.csb")).at("frame/board");
    playTimeline(scene, "Board.csb", "slide").setSpeed(0.5f);
    playTimeline(scene, "Board.csb", "fade");
    EXPECT_EQ(board.position().x, 0) << "the first frame shows at once";
    // At half speed ten frames are five of "slide", so x is halfway to its key at 10; "fade" at
    // full speed is already done.
    frames(10);
    EXPECT_NEAR(board.position().x, 50, 0.01);
    EXPECT_EQ(scene.opacity(), 0);
    EXPECT_TRUE(board.isVisible());
    // Now 40 frames at half speed make the full 20 of "slide", and its last key hides the board.
    frames(30);
    EXPECT_FALSE(board.isVisible());
    EXPECT_FALSE(scene.hasActions());
}

TEST_F(LayoutTest, EveryPassFiresItsEventsAndItsEndHoweverLongTheFrame) {
    scene.add(loadLayout("Board.csb"));
    std::string log;
    // The listener joins after play has been called, so the event at frame 0 must wait for the
    // first tick to be heard.
    playTimeline(scene, "Board.csb", "slide", Loop::Yes, [&] { log += "|"; }).onEvent([&](const std::string& name) {
        log += name;
    });
    // 51 frames in one tick are two passes of 20 and 11 frames of a third, which reach "a" and "b"
    // but not "c".
    director.tick(51.0f / 60);
    EXPECT_EQ(log, "abc|abc|ab");
}

TEST_F(LayoutTest, AnEndCallbackMayPlayAnotherAnimationOrRemoveTheNode) {
    Node& root = scene.add(loadLayout("Board.csb"));
    int ends = 0;
    auto& timeline = create<Timeline>(root, "Board.csb");
    timeline.play("slide", Loop::No, [&] {
        // Replaces the animation from within its own end callback, on the same timeline.
        timeline.play("fade", Loop::Yes, [&] {
            ++ends;
            root.removeFromParent();
        });
    });
    frames(20);
    // Five seconds would hold 30 passes of "fade", but the first one removes the node and no other
    // may follow.
    director.tick(5);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(scene.children().empty());
}

TEST_F(LayoutTest, AnUnknownAnimationIsAFaultButStillEnds) {
    bool ended = false;
    playTimeline(scene, "Board.csb", "nope", Loop::No, [&] { ended = true; });
    // The end must still be reported, or whoever waits for the animation would be stuck.
    frames(1);
    EXPECT_TRUE(faults.mentions("Board.csb: no animation \"nope\""));
    EXPECT_TRUE(ended);
}
