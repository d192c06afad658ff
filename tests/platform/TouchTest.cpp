/*
 * Sends raw touches, wheel turns, keys and text through the director and compares what the widgets
 * report with exact strings. Tests that need a record of touches build probes, move a finger with
 * drag, and check the log that drag returns and empties, so no expectation sees phases left over
 * from the one before. The order in the string is the order of delivery, which is how
 * front-to-back rules are pinned down. The edit box tests feed text in the order an input method
 * would, and that order carries the meaning.
 */
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "tests/support/SceneTest.h"

using namespace engine;

namespace {

class TouchTest : public SceneTest {
protected:
    /// A widget that logs its name and the initial of each phase it hears.
    Widget& probe(const std::string& name, Rect area, bool swallows = true) {
        auto& widget = create<Widget>();
        widget.setPosition(area.origin());
        widget.setSize(area.size());
        widget.setSwallowTouches(swallows);
        // The phase's number picks the letter, so the string has to follow the order of
        // TouchPhase: began, moved, ended, cancelled.
        widget.onTouch(
            [this, name](Widget&, const Touch& touch) { log += name + "BMEC"[static_cast<int>(touch.phase)] + " "; });
        return widget;
    }

    /// 300 points of list from y = 100 to 400, over ten rows of 100 named 0 to 9.
    template <class List = ListView>
    List& list(bool rowsSwallow) {
        auto& view = scene.add(create<List>());
        view.setPosition({0, 100});
        view.setSize({300, 300});
        // A horizontal list gets rows as wide as its view, so that one row fills one page.
        const Rect row(0, 0, 300, view.isHorizontal() ? 300 : 100);
        for (int i = 0; i < 10; ++i) view.append(probe(std::to_string(i), row, rowsSwallow));
        return view;
    }

    // Holds the finger still for 30 frames before lifting it, so the release carries no fresh
    // movement. Equal points give no M in the log.
    std::string drag(Vec2 from, Vec2 to) {
        director.touchBegan(from);
        director.touchMoved(to);
        frames(30);
        director.touchEnded(to);
        return std::exchange(log, "");
    }

    std::string log;
};

}  // namespace

TEST_F(TouchTest, GoesFrontToBackUntilSwallowed) {
    const Rect area(0, 0, 100, 100);
    scene.add(probe("unreached", area));
    Widget& parent = scene.add(probe("parent", area));
    // The negative order puts this child behind its own parent, which swallows the touch first.
    parent.add(probe("behind", area), "", -1);
    parent.add(probe("child", area, false));
    scene.add(probe("hidden", area)).setVisible(false);
    scene.add(probe("disabled", area)).setTouchEnabled(false);
    // The clip ends at 10, so a touch at 50 lies outside what is left of the widget, just as a
    // scale of 0 leaves nothing to hit.
    scene.add(probe("clipped", area)).setClip(Rect(0, 0, 10, 10));
    scene.add(probe("flat", area)).setScale(0);

    EXPECT_EQ(drag({50, 50}, {50, 50}), "childB parentB childE parentE ");
    // The finger lifts at x = 150, outside the 100 points of both widgets, so they hear C in place
    // of E.
    EXPECT_EQ(drag({50, 50}, {150, 50}), "childB parentB childM parentM childC parentC ");
}

TEST_F(TouchTest, ABackingThatIgnoresClipsTakesTouchesOutsideThemAndWhatItCoversDoesNot) {
    scene.add(probe("below", Rect(0, 0, 100, 100)));
    auto& layer = scene.add(create<Node>());
    // The clip spans x from 20 to 80. At x = 10 only the backing can be hit; at x = 50 the button
    // in front of it takes the touch.
    layer.setClip(Rect(20, 0, 60, 100));
    auto& dialog = layer.add(create<Node>());
    dialog.add(probe("backing", Rect(0, 0, 100, 100))).setIgnoresClips(true);
    dialog.add(probe("button", Rect(0, 0, 100, 30)));

    EXPECT_EQ(drag({10, 10}, {10, 10}), "backingB backingE ");
    EXPECT_EQ(drag({50, 10}, {50, 10}), "buttonB buttonE ");
}

TEST_F(TouchTest, AHandlerMayRemoveItselfAndThoseBehindIt) {
    scene.add(probe("back", {0, 0, 100, 100}));
    Widget& front = scene.add(probe("front", {0, 0, 100, 100}, false));
    // This handler takes the place of the probe's own, so front logs nothing. It empties the scene
    // in the middle of a delivery, after which back must hear neither the move nor the end.
    front.onTouch([this](Widget&, const Touch& touch) {
        if (touch.phase == TouchPhase::Moved) scene.removeAllChildren();
    });
    EXPECT_EQ(drag({50, 50}, {60, 50}), "backB ");
}

TEST_F(TouchTest, AListScrollsUnderItsRowsAfterTwentyPointsAndCancelsThem) {
    for (const bool rowsSwallow : {true, false}) {
        scene.removeAllChildren();
        // Lies behind the whole list. It stays silent even when the rows let touches through,
        // which shows that the list itself swallows them.
        scene.add(probe("under", {0, 0, 640, 1136}));
        const ListView& view = list(rowsSwallow);

        EXPECT_EQ(drag({50, 250}, {50, 270}), "1B 1M 1E ");
        EXPECT_EQ(view.offset(), 0);
        EXPECT_EQ(drag({50, 250}, {50, 370}), "1B 1M 1C ");
        // The first 20 points only start the scroll: 120 points of drag move the list by 100,
        // which brings row 2 to y = 250.
        EXPECT_EQ(view.offset(), 100);
        EXPECT_EQ(drag({50, 250}, {50, 250}), "2B 2E ");
        EXPECT_EQ(drag({50, 450}, {50, 450}), "underB underE ") << "row 0 lies there now, outside the clip";
    }
}

TEST_F(TouchTest, AListStaysWithinItsEnds) {
    ListView& view = list(true);
    director.wheel({50, 250}, 5000);
    // Ten rows of 100 less the 300 in view leave 700 to scroll; with one row gone, 600.
    EXPECT_EQ(view.offset(), 700);
    EXPECT_TRUE(view.item(0).isCulled());
    view.item(3).removeFromParent();
    EXPECT_EQ(view.offset(), 600);
    view.scrollToItem(4, 0.5f);
    frames(31);
    EXPECT_EQ(view.item(4).worldBounds().center(), Vec2(150, 250));
    drag({50, 110}, {50, -900});
    EXPECT_EQ(view.offset(), 0);
}

TEST_F(TouchTest, APageViewComesToRestOnAPage) {
    const PageView& pages = list<PageView>(false);
    // Each pull starts on the page where the last one ended. 100 points turn a page of 300
    // although that is less than half of it, 30 do not. The first entry is written as a pair
    // because bare braces give the list no element type.
    for (const auto& [pull, page] : {std::pair(-100, 1), {-30, 1}, {-250, 2}, {100, 1}}) {
        drag({150, 250}, {150 + pull, 250});
        frames(30);
        EXPECT_EQ(pages.currentPage(), page);
        EXPECT_EQ(pages.offset(), 300 * page);
    }
}

TEST_F(TouchTest, AnEditBoxCountsCharactersAndLeavesTheConfirmingEnterAlone) {
    auto& box = scene.add(create<EditBox>(Size(300, 60), ""));
    box.setMaxLength(4);
    box.onChange([this](const std::string& text) { log = text; });
    int returns = 0;
    box.onReturn([&] { ++returns; });

    director.textEntered("ignored");
    tap({10, 10});
    director.textComposing("おた");
    EXPECT_EQ(box.describe(), "おた");
    // While a composition is open, Backspace belongs to the input method and must leave the box
    // alone.
    director.keyPressed(Key::Backspace);
    director.textEntered("ヲタ\n");
    // Comes in the same frame as the commit, so it is the key that confirmed the word and not a
    // return. The newline in the commit is dropped as well.
    director.keyPressed(Key::Enter);
    EXPECT_EQ(returns, 0);

    director.textEntered("の王様");
    // Two characters were there and three arrive, so the limit of 4 cuts the last one. Counted in
    // bytes, the limit would cut far sooner.
    EXPECT_EQ(log, "ヲタの王");
    director.keyPressed(Key::Backspace);
    EXPECT_EQ(log, "ヲタの");
    frames(5);
    director.keyPressed(Key::Enter);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(director.focus(), nullptr);
}

// The input method sends what it was composing once the box has lost the keyboard, if ever; the box keeps it at once.
TEST_F(TouchTest, AnEditBoxThatLosesTheKeyboardKeepsTheCompositionBeforeTheTapAndTakesNoLateCommit) {
    auto& name = scene.add(create<EditBox>(Size(300, 60), ""));
    auto& other = scene.add(create<EditBox>(Size(300, 60), ""));
    other.setPosition({0, 200});
    name.onChange([this](const std::string& text) { log += "change:" + text + " "; });
    auto& send = scene.add(probe("send", {0, 400, 300, 100}));
    // Logs the text as it stands during the touch, so a composition kept too late would show up
    // after B.
    send.onTouch(
        [&](Widget&, const Touch& touch) { log += "BMEC"[static_cast<int>(touch.phase)] + name.text() + " "; });

    tap({10, 10});
    director.textEntered("桜");
    director.textComposing("ちゃん");
    log.clear();
    tap({10, 450});
    EXPECT_EQ(log, "change:桜ちゃん B桜ちゃん E桜ちゃん ");
    EXPECT_EQ(name.describe(), "桜ちゃん");

    tap({10, 210});
    // The late commit of the composition that the first box has already kept: the second box must
    // not take it for its own.
    director.textEntered("ちゃん");
    director.textComposing("お");
    director.textEntered("お");
    EXPECT_EQ(other.text(), "お");
    EXPECT_EQ(name.text(), "桜ちゃん");

    // All of it still composing, and the keyboard taken away by the back key.
    director.textComposing("さくら");
    director.keyReleased(Key::Back);
    EXPECT_EQ(other.text(), "おさくら");
    // With the keyboard gone this commit reaches no box, and it is not held against the next one:
    // the same word typed after a new tap counts.
    director.textEntered("さくら");
    EXPECT_EQ(other.text(), "おさくら");
    tap({10, 210});
    director.textEntered("さくら");
    EXPECT_EQ(other.text(), "おさくらさくら");
}
