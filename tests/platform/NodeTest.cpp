/*
 * Checks the scene tree: child order, lifetime, transforms, and the actions and callbacks that run
 * on nodes. Time passes only through frames, at 60 to the second, or through one long director
 * tick, so positions can be worked out exactly. Weak references show when a node is really gone,
 * and short logs of letters show which callbacks ran and in which order.
 */
#include "engine/scene/Node.h"

#include "core/Fault.h"
#include "tests/support/SceneTest.h"

using namespace engine;

using NodeTest = SceneTest;

namespace {
std::string namesOf(const Node& parent) {
    std::string names;
    for (const Ref<Node>& child : parent.children()) names += child->name();
    return names;
}
}  // namespace

TEST_F(NodeTest, OrdersChildrenByZThenArrival) {
    Node& a = scene.add(create<Node>(), "a");
    scene.add(create<Node>(), "b", 1);
    scene.add(create<Node>(), "c", -1);
    scene.add(create<Node>(), "d");
    EXPECT_EQ(namesOf(scene), "cadb");
    a.setZOrder(2);
    EXPECT_EQ(namesOf(scene), "cdba");
    // Back at 0, a stands before d again: arrival counts from when a node was added, not from when
    // its z last changed.
    a.setZOrder(0);
    EXPECT_EQ(namesOf(scene), "cadb");
}

TEST_F(NodeTest, LivesWhileHeldAndNoLongerThanTheFrameOtherwise) {
    // Never added to a parent, so it lives only until the end of the frame.
    const Weak<Node> loose = create<Node>();
    const Weak<Node> child = scene.add(create<Node>());
    int calls = 0;
    // The guard asks for more than a living node: only the first of the three calls counts, since
    // the second finds the node removed though still alive, and the third finds it gone.
    const auto callback = child->guarded([&] { ++calls; });
    frames(1);
    EXPECT_FALSE(loose);

    callback();
    child->removeFromParent();
    EXPECT_TRUE(child);
    callback();
    frames(1);
    EXPECT_FALSE(child);
    callback();
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeTest, AnAnchorShiftsANodeButOnlyPivotsALayer) {
    Node& node = scene.add(create<Node>());
    Node& layer = scene.add(create<Layer>());
    for (Node* each : {&node, &layer}) {
        each->setSize({640, 1136});
        each->setAnchor(kCenter);
        each->setScale(0.5f);
    }
    // The size halves to 320 by 568, and the anchor, the middle, sits on the position 0, 0.
    EXPECT_EQ(node.worldBounds(), Rect(-160, -284, 320, 568));
    // The layer keeps its corner at 0, 0 and shrinks around its middle at 320, 568, so the new
    // corner is 320 - 160 and 568 - 284.
    EXPECT_EQ(layer.worldBounds(), Rect(160, 284, 320, 568));

    node.setAnchor({});
    node.setRotation(90);
    // The scale of 0.5 still applies, so 100 up becomes 50 to the right.
    EXPECT_NEAR(node.toWorld({0, 100}).x, 50, 1e-3) << "clockwise turns up into right";
}

TEST_F(NodeTest, AMissingNodeIsAFaultThatNamesIt) {
    scene.setName("menu");
    scene.add(create<Node>(), "main");
    const FaultLog faults;
    // A lookup that fails reports a fault and still returns a node, so the chained call does no
    // harm.
    scene.at("main/title").setVisible(false);
    scene.at<Layer>("main");
    EXPECT_TRUE(faults.mentions("\"main/title\" beneath \"menu\" is missing"));
    EXPECT_TRUE(faults.mentions("is of another type"));
}

TEST_F(NodeTest, CallbacksMayRemoveAnyNodeTheirOwnIncluded) {
    std::string log;
    // The log is captured by reference and the text by value, because the action runs after this
    // lambda has returned.
    const auto note = [&](const char* text) { return act::call([&log, text] { log += text; }); };
    Node& parent = scene.add(create<Node>());
    Node& first = parent.add(create<Node>());
    Node& second = scene.add(create<Node>());
    Node& ticking = scene.add(create<Node>());
    // Removes the parent of the running node and another node that has not had its turn. The rest
    // of this sequence, its sibling action and the other node's action must all stay silent.
    first.run(act::sequence({note("1"), act::call([&] {
                                 parent.removeFromParent();
                                 second.removeFromParent();
                             }),
                             note("after its removal")}));
    first.run(note("sibling action"));
    second.run(note("removed node"));
    // An interval of 0 means every frame, so three frames would log "2" three times if the removal
    // did not stop it.
    ticking.schedule("a", 0, [&] {
        log += "2";
        ticking.removeFromParent();
    });
    ticking.schedule("b", 0, [&] { log += "sibling schedule"; });

    const Weak<Node> watched = first;
    frames(3);
    EXPECT_EQ(log, "12");
    // Nothing that ran may still hold the node.
    EXPECT_FALSE(watched);
}

TEST_F(NodeTest, ActionsGoOnUnderANewParentAndWaitOutsideTheScene) {
    const Ref<Node> outside = create<Node>();
    Node& node = scene.add(create<Node>());
    node.run(act::moveTo(1, {60, 0}));
    frames(20);
    // The new parent is outside the scene, so the move stops at 20 of its 60 frames.
    outside->add(node);
    frames(20);
    EXPECT_NEAR(node.position().x, 20, 1e-3);
    scene.add(*outside);
    // The remaining 40 frames finish the move; it neither starts again nor catches up on the time
    // outside.
    frames(40);
    EXPECT_EQ(node.position().x, 60);
    EXPECT_FALSE(node.hasActions());
}

TEST_F(NodeTest, ActionsBeneathAPausedNodeWaitWhereTheyAreAndGoOnOnceItResumes) {
    Node& row = scene.add(create<Node>());
    Node& light = row.add(create<Node>());
    light.run(act::moveTo(1, {60, 0}));
    frames(20);
    // The pause is set on the parent but must hold the child's actions too.
    row.setActionsPaused(true);
    frames(40);
    EXPECT_NEAR(light.position().x, 20, 1e-3);
    row.setActionsPaused(false);
    frames(40);
    EXPECT_EQ(light.position().x, 60);
}

TEST_F(NodeTest, ActionsThatWaitUnderAPauseKeepTheirTurnAndGoOnUnderAnUnpausedParent) {
    std::string log;
    Node& row = scene.add(create<Node>());
    Node& first = row.add(create<Node>());
    Node& second = row.add(create<Node>());
    Node& moved = row.add(create<Node>());
    Node& later = scene.add(create<Node>());
    // Started in another order than the children stand in.
    second.after(0.5f, [&] { log += "2"; });
    first.after(0.5f, [&] { log += "1"; });
    moved.after(0.5f, [&] { log += "m"; });
    row.setActionsPaused(true);
    frames(10);
    scene.add(moved);
    frames(40);
    EXPECT_EQ(log, "m");
    row.setActionsPaused(false);
    // Due in the same frame as the two that wake, and asked for after them.
    later.after(0.5f, [&] { log += "l"; });
    frames(40);
    EXPECT_EQ(log, "m21l");
}

TEST_F(NodeTest, SequencesCarryTimeOverSoThatALongFrameLosesNothing) {
    int passes = 0;
    int spins = 0;
    // The 7 is a tag by which stopAction finds this loop later.
    scene.run(act::forever({act::moveBy(0.25f, {10, 0}), act::call([&] { ++passes; })}), 7);
    scene.run(act::repeat(2, {act::together({act::jumpBy(0.5f, {0, 30}, 50), act::fadeOut(1)})}));
    scene.run(act::forever({act::call([&] { ++spins; })}));
    // 2.125 seconds are eight passes of 0.25 and half of a ninth move, so x is 8 * 10 + 5 = 85.
    // The jump and the fade take 1 second together, so both repeats fit and y is 2 * 30.
    director.tick(2.125f);
    EXPECT_EQ(passes, 8);
    EXPECT_EQ(scene.position(), Vec2(85, 60));
    EXPECT_EQ(scene.opacity(), 0);
    EXPECT_LE(spins, 2) << "a loop that takes no time must not hang the frame";

    scene.stopAction(7);
    director.tick(1);
    EXPECT_EQ(passes, 8);
}

TEST_F(NodeTest, TheDesignAreaIsFittedWholeIntoTheFrame) {
    // The design area of 640 by 1136 is limited by the height and scaled by 0.5 to 320 by 568,
    // which leaves (1000 - 320) / 2 = 340 on each side.
    director.setFrameSize({1000, 568});
    EXPECT_EQ(director.viewport(), Rect(340, 0, 320, 568));
    // Frame coordinates run down from the top and design coordinates up from the bottom, so y is
    // turned over.
    EXPECT_EQ(director.toDesign({340, 0}), Vec2(0, 1136));
    EXPECT_EQ(director.toDesign({660, 568}), Vec2(640, 0));
}
