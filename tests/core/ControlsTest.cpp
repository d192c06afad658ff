/*
 * Tests buttons, cells and visual effects on one widget. Input tests go through gesture(), which
 * plays a whole press and returns the words that the callbacks added to events. Effect tests step
 * the scene by frames and read the state of the widget and its children.
 */
#include "System/Buttons.h"
#include "System/Effects.h"
#include "core/FileSearch.h"
#include "engine/text/Text.h"
#include "tests/support/GameData.h"
#include "tests/support/SceneTest.h"

namespace {

constexpr Vec2 kInside{150, 150};

class ControlsTest : public SceneTest {
protected:
    ControlsTest() {
        engine::FileSearch::instance().setSearchPaths({"res/img"});
        widget.setPosition({100, 100});
        widget.setSize({200, 200});
    }

    Callback note(const char* word) {
        return [this, word] { events += word; };
    }

    /// Presses, strays that far and comes back, waits, and lets go. Returns what was heard.
    std::string gesture(float stray, int heldFrames) {
        director.touchBegan(kInside);
        // Even 150 + 21 = 171 is inside the widget, which spans 100 to 300, and the finger is back
        // before the release, so it is the distance strayed that spoils a tap.
        director.touchMoved(kInside + Vec2(stray, 0));
        director.touchMoved(kInside);
        frames(heldFrames);
        director.touchEnded(kInside);
        frames(10);
        EXPECT_EQ(widget.scale(), Vec2(1, 1));
        // Empties events while returning them, so that each gesture is judged by its own outcome.
        return std::exchange(events, "");
    }

    test::GameData data;
    Widget& widget = scene.add(create<Widget>(), "widget");
    std::string events;
};

TEST_F(ControlsTest, AButtonActsOnReleaseUnlessTheFingerStrayed) {
    onTap(widget, Se::Button, note("tap"));
    EXPECT_EQ(gesture(20, 1), "tap");
    EXPECT_EQ(gesture(21, 1), "");
    EXPECT_EQ(gesture(0, 60), "tap");
}

TEST_F(ControlsTest, ACellsPressEndsInExactlyOneOutcome) {
    onTapOrHold(widget, {.onTap = note("tap"), .onHold = note("hold"), .onAbandon = note("abandon")});
    EXPECT_EQ(gesture(0, 1), "tap");
    // A timer left over from the first press would by the end of this one have run 1 + 10 + 30 =
    // 41 frames, past the 36 that make a hold.
    EXPECT_EQ(gesture(0, 30), "tap") << "the earlier press's timer must not cut this one short";
    EXPECT_EQ(gesture(0, 36), "hold");
    EXPECT_EQ(gesture(21, 60), "abandon");
}

TEST_F(ControlsTest, AnEndlessEffectStartsOnlyOnce) {
    setUpDownAnimeStart(widget, 30, 0.5f);
    setUpDownAnimeStart(widget, 30, 0.5f);
    frames(30);
    EXPECT_NEAR(widget.position().y, 130, 1.5);
}

TEST_F(ControlsTest, AShakeStaysWithinItsStrengthAndPutsItsTargetBack) {
    widget.run(Shake::create(1, 10));
    float farthest = 0;
    for (int frame = 0; frame < 50; ++frame) {
        frames(1);
        farthest = std::max({farthest, std::abs(widget.position().x - 100), std::abs(widget.position().y - 100)});
    }
    // The lower bound keeps a shake that hardly moves from passing.
    EXPECT_GT(farthest, 5);
    EXPECT_LE(farthest, 10);
    widget.stopAllActions();
    EXPECT_EQ(widget.position(), Vec2(100, 100));
}

TEST_F(ControlsTest, TypewriterTextEndsOnceUnlessItIsCutShort) {
    const Text& typed = textDescription(widget, "尊い！", 30, note("end"), 0.5f);
    frames(40);
    EXPECT_EQ(typed.letterOpacity(1), 255);
    EXPECT_EQ(typed.letterOpacity(2), 0);
    frames(60);
    EXPECT_EQ(events, "end");

    // The new text replaces the first, as the single child below shows, so typed must not be read
    // after this call.
    const Text& hurried = textDescription(widget, "推し", 30, note("again"), 0.5f);
    textDescriptionEnd(widget);
    frames(90);
    EXPECT_EQ(hurried.letterOpacity(1), 255);
    EXPECT_EQ(widget.children().size(), 1u);
    EXPECT_EQ(events, "end");
}

TEST_F(ControlsTest, AGlintTakesOverItsNodesNamePlaceAndChildren) {
    widget.add(create<Node>(), "first");
    widget.add(create<Node>(), "second");
    setMaskFlash(widget, 0.7f);

    // Looked up by name, not through widget, so the checks fall on the node that holds the name
    // after the call.
    const Node& window = scene.at("widget");
    EXPECT_EQ(window.bounds(), engine::Rect(100, 100, 200, 200));
    EXPECT_EQ(window.clip(), engine::Rect(-2, -2, 208, 204));
    ASSERT_EQ(window.children().size(), 3u);
    EXPECT_EQ(window.children()[1]->name(), "second");
}

}  // namespace
