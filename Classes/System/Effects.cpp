/*
 * Builds the shared screen effects out of engine actions and helper child nodes. The pulsing,
 * fading, swaying, turning and glint effects all pass through startEndless(), which runs them
 * under one tag, and the stop functions end whatever runs under that tag. Typewriter text, motion
 * players and the pointing hand are instead found again by child name, so starting and ending them
 * must use the same node. Shake keeps its own offset between frames and takes it back when it
 * finishes.
 */
#include "System/Effects.h"

#include <cmath>

#include "System/Log.h"
#include "System/Motions.h"
#include "System/Random.h"
#include "System/WorldPosition.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Text.h"

namespace {

constexpr float kRingSeconds = 50;
constexpr float kGlintPause = 3.5f;

// The check is on the tag and not on the kind of effect: a fade asked for while the node pulses is
// dropped, and has to be started again after the pulse is stopped.
void startEndless(Node& node, std::vector<engine::ActionRef> steps) {
    if (!node.hasAction(kEndlessEffect)) node.run(act::forever(std::move(steps)), kEndlessEffect);
}

// Both legs are relative, so the node sways from wherever it stands: an offset of 30 moves it 30
// up and then 30 back, with no drift from round to round.
void startSway(Node& node, Vec2 offset, float seconds) {
    startEndless(node, {act::moveBy(seconds, offset), act::moveBy(seconds, -offset)});
}

void stopAndShow(Node& node) {
    node.setVisible(true);
    node.stopAction(kEndlessEffect);
}

// The streak crosses from beyond the top left to beyond the bottom right. For an area of 200 by
// 100 it goes from (-160, 500) to (300, -400), rests there for the pause, and is then placed back
// at the start, without which later rounds would have no distance to cover.
void addGlint(Node& area, float seconds) {
    const Vec2 from{-160, area.size().height + 400};
    const Vec2 to{area.size().width + 100, -400};
    auto& light = area.add(create<Sprite>("light_tate.png"));
    light.setAnchor(kCenter);
    light.setPosition(from);
    light.setScale({4, 6});
    light.setRotation(30);
    startEndless(light, {act::place(from), act::moveTo(seconds, to), act::delay(kGlintPause)});
}

}  // namespace

void setScaleAnimeStart(Node& node, float seconds) {
    startEndless(node, {act::scaleTo(seconds, 1.1f), act::scaleTo(seconds, 1)});
}

void setFadeAnimeStart(Node& node, float seconds) {
    startEndless(node, {act::fadeIn(seconds), act::fadeOut(seconds)});
}

void setUpDownAnimeStart(Node& node, float distance, float seconds) {
    startSway(node, {0, distance}, seconds);
}

void setLeftRightAnimeStart(Node& node, float distance, float seconds) {
    startSway(node, {distance, 0}, seconds);
}

void setRightLeftAnimeStart(Node& node, float distance, float seconds) {
    startSway(node, {-distance, 0}, seconds);
}

// Ends at scale 1 whatever the node had before the pulse, which itself swings between 1 and 1.1.
void setScaleAnimeStop(Node& node) {
    node.stopAction(kEndlessEffect);
    node.setScale(1);
}

// The fade may be cut off at any opacity, so full opacity is set after the action has stopped and
// can no longer change it.
void setFadeAnimeStop(Node& node) {
    stopAndShow(node);
    node.setOpacity(255);
}

void setUpDownAnimeStop(Node& node) {
    stopAndShow(node);
}

void setLeftRightAnimeStop(Node& node) {
    stopAndShow(node);
}

void setRightLeftAnimeStop(Node& node) {
    stopAndShow(node);
}

// A full turn takes 50 seconds, or 7.2 degrees a second, in opposite directions.
void loopAnimeStart(Node& node) {
    startEndless(node.at("right"), {act::rotateBy(kRingSeconds, 360)});
    startEndless(node.at("left"), {act::rotateBy(kRingSeconds, -360)});
}

void setMaskFlash(Node& node, float seconds) {
    Node* parent = node.parent();
    if (!parent) return;

    Node& window = parent->add(create<Node>(), node.name());
    window.setSize(node.size());
    window.setAnchor(node.anchor());
    window.setPosition(node.position());
    window.setScale(node.scale());
    // The clip reaches slightly past the node: one of 100 by 40 gets a rectangle of 108 by 44 that
    // starts at (-2, -2).
    window.setClip(engine::Rect(-2, -2, node.size().width + 8, node.size().height + 4));
    // Walks over a copy of the list, because adding a child to the window takes it out of the
    // node's own list. The glint is added after the children, and the node is removed last, once
    // nothing more is read from it.
    for (const Ref<Node>& child : std::vector(node.children())) window.add(*child);
    addGlint(window, seconds);
    node.removeFromParent();
}

engine::ActionRef Shake::create(float seconds, Vec2 strength) {
    return engine::create<Shake>(seconds, strength);
}

// Progress is ignored, so the jolts stay equally strong to the end. With strength 10, a random
// 3.37 gives 33.7, cut to 33, and a jolt of 4.125 points.
void Shake::apply(Node& node, float) {
    // In eighths of a point, which add up and cancel without rounding.
    const auto jolt = [](float strength) { return std::trunc(Random::getRandomFloat(8, -8) * strength) / 8; };
    displace(node, {jolt(m_strength.x), jolt(m_strength.y)});
}

// The exchange yields the previous jolt while storing the new one. A node resting at 100 with a
// jolt of 4.125 stands at 104.125; a new jolt of -2 puts it at 98, and finish() with a zero offset
// returns it to 100.
void Shake::displace(Node& node, Vec2 offset) {
    node.setPosition(node.position() - std::exchange(m_offset, offset) + offset);
}

Text& textDescription(Node& node, const std::string& text, float fontSize, Callback onEnd, float interval) {
    node.removeChild("description");
    auto& label = node.add(create<Text>(text, fontSize, "res/fonts/keifont.ttf"), "description");
    label.setAnchor({0, 1});

    std::vector<engine::ActionRef> steps;
    for (std::size_t letter = 0; letter < label.letterCount(); ++letter) {
        label.setLetterOpacity(letter, 0);
        // The label runs these steps itself, so the captured reference is used only while the
        // label exists. Three letters at an interval of 0.1 appear at 0, 0.1 and 0.2 seconds, and
        // onEnd follows at 0.3.
        steps.push_back(act::call([&label, letter] { label.setLetterOpacity(letter, 255); }));
        steps.push_back(act::delay(interval));
    }
    if (onEnd) steps.push_back(act::call(std::move(onEnd)));
    label.run(act::sequence(std::move(steps)));
    return label;
}

void textDescriptionEnd(Node& node) {
    auto* label = node.find<Text>("description");
    if (!label) return;
    // Stopped first, so that no remaining typing step runs after the text is complete.
    label->stopAllActions();
    for (std::size_t letter = 0; letter < label->letterCount(); ++letter) label->setLetterOpacity(letter, 255);
}

void addAnime(Node& node, const std::string& name, const std::string& file, const std::string& dataKey,
              const std::string& motion, Callback onEnd, int loops) {
    // The old player goes first, so that the name leads to the new one alone.
    removeAnime(node, name);
    playMotion(node.add(createPlayer(file, dataKey), name), motion, loops, std::move(onEnd));
    gameLog("addAnime " + motion);
}

void removeAnime(Node& node, const std::string& name) {
    node.removeChild(name);
}

void drawHand(Node& node) {
    Node* parent = node.parent();
    // The hand belongs to the parent, so siblings share a single one: a second call changes
    // nothing until drawHandRemove() is called for any of them.
    if (!parent || parent->find("hand")) return;
    auto& hand = parent->add(create<Sprite>("tutorial_arrow.png"), "hand");
    hand.setAnchor(kCenter);
    hand.setPosition(node.position() + Vec2(0, node.size().height / 2));
    setUpDownAnimeStart(hand, 30, 0.5f);
}

void drawHandRemove(Node& node) {
    if (node.parent()) node.parent()->removeChild("hand");
}

// The tag outlasts the touch: after Ended it is still 0 for a press that stayed within the slop,
// and kNoTag for one that was dragged beyond it.
void fitButtonShadow(Node& shadow, const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        shadow.setPosition({5, -5});
        shadow.setTag(0);
    } else if (touch.phase == TouchPhase::Moved && touch.distance() > engine::kTouchSlop) {
        shadow.setPosition({});
        shadow.setTag(engine::kNoTag);
    } else if (touch.phase == TouchPhase::Ended) {
        shadow.setPosition({});
    }
}

// Both positions are compared in world space, so the two nodes need not share a parent.
bool checkPoint(const Node& area, const Node& point) {
    return engine::Rect(worldPosition(area) - area.size().half(), area.bounds().size()).contains(worldPosition(point));
}
