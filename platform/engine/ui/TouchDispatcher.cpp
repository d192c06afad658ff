/*
 * Picks the receivers of a touch once, when it begins, by walking the tree from front to back;
 * later moves and the end go to those same widgets, wherever the finger is. Receivers are held
 * weakly, and each delivery checks that the widget still exists and is in the scene. Handlers may
 * cancel the touch while it is being delivered, so the loops run over copies or lists already
 * taken out of the member.
 */
#include "engine/ui/TouchDispatcher.h"

#include <algorithm>

#include "engine/ui/ListView.h"

namespace engine {
namespace {

bool mayHoldWhatIgnoresClips(const Node& node) {
    return node.ignoresClips() ||
           std::ranges::any_of(node.children(), [](const Ref<Node>& child) { return mayHoldWhatIgnoresClips(*child); });
}

/// Returns true once the touch is swallowed. `point` is in the space of the node's parent; `clipped` tells whether it
/// lies outside an ancestor's clip.
bool collect(Node& node, Vec2 point, std::vector<Ref<Widget>>& found, bool clipped = false) {
    if (!node.isVisible() || node.isCulled()) return false;
    const Vec2 local = node.transform().inverse().apply(point);
    // Comes before the node's own clip, which still applies to it and its children.
    if (node.ignoresClips()) clipped = false;
    if (node.clip() && !node.clip()->contains(local)) clipped = true;
    // A clipped branch is walked only if something in it could still be hit.
    if (clipped && !mayHoldWhatIgnoresClips(node)) return false;

    auto* widget = dynamic_cast<Widget*>(&node);
    const bool hit = !clipped && widget && widget->isTouchEnabled() && Rect({}, node.size()).contains(local);

    auto child = node.children().rbegin();
    const auto end = node.children().rend();
    // Children in front are tried last to first, then the node itself, then those with a negative
    // z-order, which lie behind it.
    for (; child != end && (*child)->zOrder() >= 0; ++child) {
        if (!collect(**child, local, found, clipped)) continue;
        // The row has swallowed the touch, but the list around it must still get it to be able to
        // scroll.
        if (hit && dynamic_cast<ListView*>(widget)) found.emplace_back(widget);
        return true;
    }
    if (hit) {
        found.emplace_back(widget);
        if (widget->swallowsTouches()) return true;
    }
    return std::any_of(child, end, [&](const Ref<Node>& behind) { return collect(*behind, local, found, clipped); });
}

bool liesInDraggedList(const Node& node) {
    const auto* list = dynamic_cast<const ListView*>(&node);
    return (list && list->isDragged()) || (node.parent() && liesInDraggedList(*node.parent()));
}

}  // namespace

std::vector<Ref<Widget>> TouchDispatcher::widgetsAt(Node& root, Vec2 point) {
    std::vector<Ref<Widget>> found;
    collect(root, point, found);
    return found;
}

void TouchDispatcher::deliver(const Weak<Widget>& receiver, TouchPhase phase) const {
    // The strong reference keeps the widget alive while its handler runs.
    const Ref<Widget> widget = receiver.get();
    if (widget && widget->isInScene()) widget->handleTouch({phase, m_position, m_start});
}

void TouchDispatcher::begin(Node& root, Vec2 point) {
    cancel();
    m_touching = true;
    m_start = m_position = point;
    for (const Ref<Widget>& widget : widgetsAt(root, point)) {
        if (!m_touching) break;
        // Recorded before delivery, so that a cancel from within the handler reaches this widget
        // too.
        m_receivers.emplace_back(*widget);
        deliver(*widget, TouchPhase::Began);
    }
}

void TouchDispatcher::move(Vec2 point) {
    if (std::exchange(m_position, point) == point) return;
    // A copy, because a handler that cancels empties m_receivers.
    for (const Weak<Widget>& receiver : std::vector(m_receivers)) {
        if (m_touching) deliver(receiver, TouchPhase::Moved);
    }
}

void TouchDispatcher::end(Vec2 point) {
    // The last stretch may still turn a tap into a drag, which must be known before the outcomes
    // are decided.
    move(point);
    m_touching = false;
    // Decided for all before any is told, since the first may move or stop the others.
    std::vector<std::pair<Weak<Widget>, TouchPhase>> outcomes;
    for (const Weak<Widget>& receiver : std::exchange(m_receivers, {})) {
        // A dragged list counts for itself as well as for what it holds, so its rows do not take
        // the scroll for a tap.
        const bool inside = receiver && receiver->isUnder(point) && !liesInDraggedList(*receiver);
        outcomes.emplace_back(receiver, inside ? TouchPhase::Ended : TouchPhase::Cancelled);
    }
    for (const auto& [receiver, phase] : outcomes) deliver(receiver, phase);
}

void TouchDispatcher::cancel() {
    m_touching = false;
    for (const Weak<Widget>& receiver : std::exchange(m_receivers, {})) deliver(receiver, TouchPhase::Cancelled);
}

}  // namespace engine
