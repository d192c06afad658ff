// A session's finger, keyboard and eyes.
#include <algorithm>
#include <cmath>

#include "core/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "tools/playtest/Reach.h"
#include "tools/playtest/SessionState.h"

namespace playtest {
namespace {

using namespace engine;

// press() runs the first of these frames, so the finger is down for three, and the whole tap takes
// four.
constexpr int kTapFrames = 3;
constexpr int kMoveFrames = 12;
/// A finger that rests this long before it lifts leaves a list where it is.
constexpr int kRestFrames = 10;
constexpr int kStillFrames = 2;
constexpr int kMostScrolls = 500;

/// The list that has to move for `node` to come into view, the outermost first.
ListView* listHiding(Node& node) {
    ListView* outermost = nullptr;
    for (Node* above = node.parent(); above; above = above->parent()) {
        auto* list = dynamic_cast<ListView*>(above);
        if (!list) continue;
        const Vec2 local = list->fromWorld(centerOf(node));
        const float along = list->isHorizontal() ? local.x / list->size().width : local.y / list->size().height;
        // Only the centre counts: at 300 of 400 it is inside (0.75), at 450 it is not (1.125). The
        // climb goes on after a hit, so an outer list replaces an inner one.
        if (along <= 0 || along >= 1) outermost = list;
    }
    return outermost;
}

/// The longest useful stroke through the list's middle that moves `node` towards that middle.
Vec2 strokeFor(const ListView& list, const Node& node) {
    const Rect view = list.worldBounds();
    const Vec2 wanted = view.center() - centerOf(node);
    // Eight tenths of the view keep both ends of the stroke on the list. In a list 500 high, with
    // the node 1000 below the middle, the finger moves up by 400, from 200 below the middle to 200
    // above it.
    const float reach = 0.8f * (list.isHorizontal() ? view.width : view.height);
    const float distance = std::clamp(list.isHorizontal() ? wanted.x : wanted.y, -reach, reach);
    return list.isHorizontal() ? Vec2(distance, 0) : Vec2(0, distance);
}

Director& directorWithFocus() {
    if (!Director::instance().focus()) throw Failure("no edit box has the keyboard; tap one first");
    return Director::instance();
}

void collectText(const Node& node, std::string& all) {
    if (!node.isVisible()) return;
    // A node with a text of its own ends the descent, so the texts within it are not collected as
    // well.
    if (const auto text = textOf(node)) {
        all += all.empty() ? *text : "\n" + *text;
        return;
    }
    for (const Ref<Node>& child : node.children()) collectText(*child, all);
}

}  // namespace

void Session::waitFor(const Target& target, double seconds) {
    waitUntil([&] { return visible(target); }, target.describe(), seconds);
}

void Session::waitGone(const Target& target, double seconds) {
    waitUntil([&] { return !visible(target); }, target.describe() + " to go", seconds);
}

void Session::waitTappable(const Target& target, double seconds) {
    const std::int64_t lastFrame = frameCount() + std::lround(seconds * kFramesPerSecond);
    Vec2 before;
    for (int still = 0; still < kStillFrames; step()) {
        // Out of patience, a target that never stops moving will do, and any other fails with its reason.
        if (frameCount() >= lastFrame) return void(touchPoint(target));
        const Node* node = find(target);
        const bool ready = node && !obstacleTo(*node);
        const Vec2 center = node ? centerOf(*node) : Vec2();
        // Standing still takes two checks in a row with less than 2 units of movement. `before`
        // starts at the origin, so the first sighting normally counts as movement, and a target
        // that is not ready sets the count back to 0.
        still = ready && (center - std::exchange(before, center)).length() < 2 ? still + 1 : 0;
        if (still == kStillFrames) return;
    }
}

void Session::tap(const Target& target) {
    tapAt(touchPoint(target));
}

void Session::hold(const Target& target, double seconds) {
    press(touchPoint(target));
    // press() has run one frame already, so a hold of 1 s keeps the finger down for 61 frames.
    wait(seconds);
    release();
}

void Session::drag(const Target& target, Vec2 by) {
    const Vec2 from = touchPoint(target);
    press(from);
    move(from + by);
    step(kRestFrames);
    release();
}

void Session::scrollTo(const Target& target) {
    // The reference keeps the node alive while frames run, even if the list drops it.
    const Ref<Node> node = get(target);
    for (int i = 0; i < kMostScrolls; ++i) {
        const Ref<ListView> list = listHiding(*node);
        if (!list) return;
        if (const auto obstacle = obstacleTo(*list)) throw Failure("the list " + pathOf(*list) + " " + *obstacle);

        const float before = list->offset();
        const Vec2 stroke = strokeFor(*list, *node);
        press(centerOf(*list) - stroke / 2);
        move(*m_state->finger + stroke);
        step(kRestFrames);
        release();
        waitUntil([&] { return !list->isMoving(); }, "the list to come to rest");
        // An unchanged offset means that the list does not give way in this direction, so the same
        // stroke again would be no use.
        if (list->offset() == before) break;
    }
    throw Failure("dragging does not bring " + target.describe() + " into view");
}

void Session::tapAt(Vec2 point) {
    press(point);
    step(kTapFrames - 1);
    release();
}

void Session::press(Vec2 point) {
    start();
    if (hasQuit()) throw Failure("the game has quit");
    if (m_state->finger) throw Failure("the finger is down already");
    m_state->finger = point;
    Director::instance().touchBegan(point);
    step();
}

void Session::move(Vec2 point) {
    if (!m_state->finger) throw Failure("the finger is not down");
    const Vec2 from = std::exchange(*m_state->finger, point);
    for (int frame = 1; frame <= kMoveFrames; ++frame) {
        // Even steps that end on the point itself: from x 100 to 220 the finger passes 110, 120
        // and so on.
        Director::instance().touchMoved(from + (point - from) * (static_cast<float>(frame) / kMoveFrames));
        step();
    }
}

void Session::release() {
    if (!m_state->finger) throw Failure("the finger is not down");
    // The finger is cleared before the frame runs, so a Failure from that frame leaves it up.
    Director::instance().touchEnded(*std::exchange(m_state->finger, std::nullopt));
    step();
}

void Session::typeText(const std::string& text) {
    start();
    directorWithFocus().textEntered(text);
    step();
}

void Session::composeText(const std::string& text) {
    start();
    directorWithFocus().textComposing(text);
    step();
}

void Session::eraseText() {
    start();
    Director& director = directorWithFocus();
    // Counts characters, not bytes: three kana are nine bytes in UTF-8 but take three presses. The
    // length is read once, and the presses all fall into one frame.
    for (auto left = utf8::length(director.focus()->text()); left > 0; --left) director.keyPressed(Key::Backspace);
    step();
}

void Session::enter() {
    start();
    directorWithFocus().keyPressed(Key::Enter);
    // Let go before the frame runs, so that the key is not left held.
    m_state->runtime.releaseKey(Key::Enter);
    step();
}

void Session::back() {
    start();
    Director::instance().keyPressed(Key::Back);
    m_state->runtime.releaseKey(Key::Back);
    step(2);
}

std::vector<Node*> Session::findAll(const Target& target) {
    start();
    // The qualifier is needed, as the member of the same name hides the free function.
    return playtest::findAll(target);
}

Node* Session::find(const Target& target) {
    const std::vector<Node*> matches = findAll(target);
    // Matches come back to front, so a search from the end meets the topmost first.
    const auto topmost = std::find_if(matches.rbegin(), matches.rend(), [](Node* node) { return isInView(*node); });
    return topmost == matches.rend() ? nullptr : *topmost;
}

Node& Session::get(const Target& target) {
    if (Node* node = find(target)) return *node;
    const std::vector<Node*> outOfView = findAll(target);
    if (outOfView.empty()) throw Failure("nothing visible matches " + target.describe());
    return *outOfView.back();
}

bool Session::canTap(const Target& target) {
    const Node* node = find(target);
    return node && !obstacleTo(*node);
}

Vec2 Session::touchPoint(const Target& target) {
    // get() makes do with a match that is out of view, so the failure can say that it is off
    // screen rather than that nothing matches.
    const Node& node = get(target);
    if (const auto obstacle = obstacleTo(node)) throw Failure(pathOf(node) + " " + *obstacle);
    return centerOf(node);
}

std::string Session::text(const Target& target) {
    std::string all;
    collectText(get(target), all);
    return all;
}

std::string Session::picture(const Target& target) {
    const Node& node = get(target);
    if (const auto picture = pictureOf(node)) return *picture;
    throw Failure(pathOf(node) + " is no picture");
}

std::string Session::tree() {
    start();
    return describeTree();
}

}  // namespace playtest
