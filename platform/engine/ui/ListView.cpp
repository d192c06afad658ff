/*
 * Keeps the items in a row or column and scrolls by placing all of them again, moved by the
 * offset. Drags, the wheel and callers go through scrollTo, which either jumps or runs a tween,
 * and both end in setOffset, the one place that changes the offset. Touches start and end a drag,
 * while update measures its speed each frame for the glide that follows. PageView replaces the
 * wheel and the end of a drag with turns to a whole page.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "core/Fault.h"

namespace engine {
namespace {
// Marks the list's one scroll action, so that scrollTo can stop it and isMoving can find it.
constexpr int kScrollTag = 0x5c011;
/// Rows may draw a little outside their own size (badges, shadows), so they are culled only this far from the clip.
constexpr float kCullMargin = 80;
constexpr float kGlideSeconds = 0.6f;
constexpr float kSlowestGlide = 120;
constexpr float kPageTurnSeconds = 0.25f;
}  // namespace

ListView::ListView() {
    setTouchEnabled(true);
}

void ListView::setSize(Size size) {
    Widget::setSize(size);
    setClip(Rect({}, size));
    layOut();
}

void ListView::setHorizontal(bool horizontal) {
    m_horizontal = horizontal;
    layOut();
}

void ListView::setSpacing(float spacing, float padding) {
    m_spacing = spacing;
    m_padding = padding;
    layOut();
}

void ListView::setCentered(bool centered) {
    m_centered = centered;
    layOut();
}

void ListView::appendItem(Node& item) {
    add(item);
    m_items.push_back(&item);
    // Only the new item needs placing, as m_nextStart already lies past the last one and its gap.
    placeItem(item, m_nextStart);
}

Widget& ListView::appendWrapped(Node& row) {
    auto& wrapper = create<Widget>();
    wrapper.setSize(row.size());
    wrapper.add(row);
    return append(wrapper);
}

Node& ListView::item(int index) const {
    if (index >= 0 && index < itemCount()) return *m_items[static_cast<std::size_t>(index)];
    reportFault("list \"" + path() + "\" has no item " + std::to_string(index));
    return create<Node>();
}

void ListView::removeAllItems() {
    // The list is emptied first, so childRemoved finds nothing to erase and does not lay out once
    // per item.
    for (Node* item : std::exchange(m_items, {})) item->removeFromParent();
    scrollTo(0);
    layOut();
}

void ListView::childRemoved(Node& child) {
    if (std::erase(m_items, &child) > 0) layOut();
}

// Y points up, so a column counts down from the top: in a view 300 high, an item 50 high with
// start 100 and offset 80 has its lower edge at 300 - 20 - 50 = 230.
void ListView::placeItem(Node& item, float start) {
    const Rect box = item.bounds();
    const Size view = size();
    const float length = lengthOf(box.size());
    const float along = start - m_offset;
    const float across = m_centered ? (m_horizontal ? view.height - box.height : view.width - box.width) / 2 : 0;
    const Vec2 corner =
        m_horizontal ? Vec2(along, view.height - box.height - across) : Vec2(across, view.height - along - length);

    // Keeps the distance between the item's position and its box corner, whatever its anchor.
    item.setPosition(corner + (item.position() - box.origin()));
    item.setCulled(along + length < -kCullMargin || along > viewLength() + kCullMargin);
    m_nextStart = start + length + m_spacing;
}

void ListView::layOut() {
    m_nextStart = m_padding;
    for (Node* item : m_items) placeItem(*item, m_nextStart);
    // Must follow the loop, since maxOffset depends on m_nextStart. setOffset lays out once more,
    // and then the offset fits.
    if (m_offset > maxOffset()) setOffset(m_offset);
}

float ListView::maxOffset() const {
    // Swaps the gap after the last item for the padding. Three items of 100 with spacing 5 and
    // padding 10 leave m_nextStart at 325, so the content is 330 long and a view of 200 scrolls by
    // 130.
    return m_items.empty() ? 0 : std::max(0.0f, m_nextStart - m_spacing + m_padding - viewLength());
}

void ListView::setOffset(float offset) {
    offset = std::clamp(offset, 0.0f, maxOffset());
    if (std::exchange(m_offset, offset) != offset) layOut();
}

void ListView::scrollTo(float offset, float seconds) {
    // A tween left running would overwrite the new offset on its next step.
    stopAction(kScrollTag);
    if (seconds <= 0) return setOffset(offset);
    const float to = std::clamp(offset, 0.0f, maxOffset());
    const auto step = [this, from = m_offset, to](float t) { setOffset(std::lerp(from, to, t)); };
    run(act::tween(seconds, step, Ease::Out), kScrollTag);
}

void ListView::scrollToItem(int index, float seconds) {
    if (m_items.empty()) return;
    const Vec2 fromMiddle = item(std::clamp(index, 0, itemCount() - 1)).bounds().center() - size().half();
    // Bounds already include the scroll, so this is a change to the current offset. An item below
    // the middle has a negative y and needs a larger offset.
    scrollTo(m_offset + (m_horizontal ? fromMiddle.x : -fromMiddle.y), seconds);
}

void ListView::wheel(float distance) {
    scrollTo(m_offset + distance);
}

bool ListView::isMoving() const {
    return m_dragged || hasAction(kScrollTag);
}

void ListView::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Moved) {
        // A list being dragged gets Cancelled rather than Ended when the finger lifts, so both
        // phases finish the drag.
        drag(touch);
    } else if (std::exchange(m_dragged, false)) {
        unscheduleUpdate();
        dragEnded(m_offset - m_dragStartOffset, m_velocity);
    }
    Widget::handleTouch(touch);
}

void ListView::drag(const Touch& touch) {
    const Vec2 moved = fromWorld(touch.position) - fromWorld(touch.start);
    const float travel = m_horizontal ? -moved.x : moved.y;
    if (!m_dragged) {
        if (std::abs(travel) <= kTouchSlop) return;
        m_dragged = true;
        m_dragStartTravel = std::copysign(kTouchSlop, travel);
        m_dragStartOffset = m_offsetLastFrame = m_offset;
        m_velocity = 0;
        scheduleUpdate();
    }
    // Taking off the slop avoids a jump: at a travel of 25 the list has moved 5. Counting from the
    // start of the drag also keeps the list under the finger after a pull past its end.
    scrollTo(m_dragStartOffset + travel - m_dragStartTravel);
}

// Ten points in a frame of 1/60 s are 600 a second; from rest, the velocity becomes 300, then 450.
void ListView::update(float seconds) {
    if (!m_dragged || seconds <= 0) return;
    // Smoothed, because mouse events do not come evenly; a finger that rests lets it die away.
    m_velocity = std::lerp(m_velocity, (m_offset - std::exchange(m_offsetLastFrame, m_offset)) / seconds, 0.5f);
}

// A release at 600 points a second glides 600 * 0.6 / 2 = 180 points.
void ListView::dragEnded(float, float velocity) {
    // An ease-out starts at twice its mean speed.
    if (std::abs(velocity) > kSlowestGlide) scrollTo(m_offset + velocity * kGlideSeconds / 2, kGlideSeconds);
}

int PageView::currentPage() const {
    // Also keeps the division below from a zero maxOffset.
    if (itemCount() < 2 || maxOffset() <= 0) return 0;
    return static_cast<int>(std::lround(offset() / maxOffset() * static_cast<float>(itemCount() - 1)));
}

void PageView::wheel(float distance) {
    // Ignored during a turn, so that a burst of wheel events does not skip pages.
    if (!isMoving()) scrollToItem(currentPage() + (distance > 0 ? 1 : -1), kPageTurnSeconds);
}

void PageView::dragEnded(float distance, float) {
    // A short pull turns the page too, without having to cross the middle.
    const float share = std::abs(distance) / viewLength();
    // From half a page on, currentPage has already rounded to the next page, and another step
    // would skip one.
    const int turn = share > 0.12f && share < 0.5f ? (distance > 0 ? 1 : -1) : 0;
    scrollToItem(currentPage() + turn, kPageTurnSeconds);
}

}  // namespace engine
