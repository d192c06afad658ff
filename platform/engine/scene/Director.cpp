/*
 * Turns host events and frame steps into calls on one node tree, whose root holds the current
 * scene and an overlay. Each tick runs posted work and the scheduler, and then lets go of a
 * focused box that is no longer shown. Touches pass through the dispatcher, while keys and text go
 * to the box that focus() returns.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "core/MainThread.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TouchDispatcher.h"

namespace engine {
namespace {
/// Not freed at exit: only shutDown knows that what the scene's destructors use is still there.
Director* s_instance = nullptr;
}  // namespace

Director& Director::instance() {
    if (!s_instance) s_instance = std::make_unique<Director>().release();
    return *s_instance;
}

void Director::shutDown() {
    if (s_instance) {
        s_instance->m_keyHandler = nullptr;
        // Removed nodes stay alive in the autorelease pool until it is drained below, while
        // s_instance is still set, so destructors that call instance() get this director and not a
        // new one.
        s_instance->m_root->removeAllChildren();
        s_instance->m_scene = nullptr;
    }
    dropPostedWork();
    drainAutoreleasePool();
    const std::unique_ptr<Director> last(s_instance);
    s_instance = nullptr;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_touches(std::make_unique<TouchDispatcher>()),
      m_root(create<Node>()),
      m_overlay(m_root->add(create<Node>(), "overlay", 1)) {
    // The root has no parent to pass this on; whatever is added beneath takes it from here.
    m_root->setInScene(true);
}

Director::~Director() = default;

float Director::pixelScale() const {
    return std::min(m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height);
}

// With a 640 by 1136 design in a 1280 by 1136 frame the scale is min(2, 1) = 1, so the viewport is
// 640 by 1136 at (320, 0).
Rect Director::viewport() const {
    const Size size(std::round(m_designSize.width * pixelScale()), std::round(m_designSize.height * pixelScale()));
    const Vec2 margin = m_frameSize.half() - size.half();
    return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

Vec2 Director::toDesign(Vec2 pixel) const {
    return (Vec2(pixel.x, m_frameSize.height - pixel.y) - viewport().origin()) / pixelScale();
}

void Director::runScene(Node& scene) {
    if (m_scene) m_scene->removeFromParent();
    m_scene = m_root->add(scene);
}

void Director::tick(float seconds) {
    if (m_paused) return;
    ++m_frameCount;
    runPostedWork();
    m_scheduler->advance(seconds);
    // The work above may have hidden or removed the box. It must be told before the pool is
    // drained, which could free it.
    if (m_focus && !focus()) setFocus(nullptr);
    drainAutoreleasePool();
}

void Director::pause() {
    m_touches->cancel();
    m_paused = true;
}

void Director::touchBegan(Vec2 point) {
    if (m_paused || !Rect({}, m_designSize).contains(point)) return;
    if (focus() && !focus()->isUnder(point)) setFocus(nullptr);
    m_touches->begin(*m_root, point);
}

void Director::touchMoved(Vec2 point) {
    m_touches->move(point);
}

void Director::touchEnded(Vec2 point) {
    m_touches->end(point);
}

void Director::wheel(Vec2 point, float distance) {
    if (m_paused || m_touches->isTouching()) return;
    for (const Ref<Widget>& widget : TouchDispatcher::widgetsAt(*m_root, point)) {
        auto* list = dynamic_cast<ListView*>(widget.get());
        if (list && list->maxOffset() > 0) return list->wheel(distance);
    }
}

void Director::keyPressed(Key key) {
    const Ref<EditBox> box = focus();
    if (box && key == Key::Enter) box->pressEnter();
    if (box && key == Key::Backspace) box->backspace();
}

void Director::keyReleased(Key key) {
    if (key == Key::Back && focus()) return setFocus(nullptr);
    if (m_keyHandler && !m_paused) m_keyHandler(key);
}

void Director::textEntered(const std::string& text) {
    // The expected text is forgotten whatever arrives: after "ka" was left composing, the first
    // "ka" is dropped and a second one is entered.
    if (std::exchange(m_lateCommit, std::nullopt) == text) return;
    if (const Ref<EditBox> box = focus()) box->enter(text);
}

void Director::textComposing(const std::string& text) {
    // A new composition means the input method has let go of the old one.
    if (!text.empty()) m_lateCommit.reset();
    if (const Ref<EditBox> box = focus()) box->compose(text);
}

EditBox* Director::focus() const {
    return m_focus && m_focus->isShown() ? m_focus.get() : nullptr;
}

void Director::setFocus(EditBox* box) {
    if (m_focus.get() == box) return;
    // m_focus changes first, so focus() already answers for the new box when the old one hears of
    // its loss.
    if (const Weak<EditBox> before = std::exchange(m_focus, box)) {
        if (!before->m_composition.empty()) m_lateCommit = before->m_composition;
        before->focusChanged(false);
    }
    if (box) box->focusChanged(true);
}

}  // namespace engine
