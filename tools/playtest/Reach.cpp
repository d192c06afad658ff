/*
 * Judges reach by finding out where a touch at a node's centre would go. The screen and the clips
 * of the node's ancestors give the part in which it can show; the touch dispatcher then names the
 * widgets at that point, and obstacleTo() decides whether one of them stands for the node. It
 * returns nothing when the touch arrives, and otherwise a phrase to put after the node's path.
 */
#include "tools/playtest/Reach.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchDispatcher.h"
#include "tools/playtest/Target.h"

namespace playtest {
namespace {

using namespace engine;

Rect screen() {
    return {{}, Director::instance().designSize()};
}

bool isCulled(const Node& node) {
    return node.isCulled() || (node.parent() && isCulled(*node.parent()));
}

bool isBehind(const Node& back, const Node& front) {
    const std::vector<Node*> order = visibleNodes();
    return std::ranges::find(order, &back) < std::ranges::find(order, &front);
}

}  // namespace

Rect viewOf(const Node& node) {
    Rect view = screen();
    // The walk looks at the clips of parents, so the node's own clip is left out. A node that
    // ignores clips ends the walk, also for what lies within it.
    for (const Node* below = &node; below->parent() && !below->ignoresClips(); below = below->parent()) {
        const Node* above = below->parent();
        if (above->clip()) view = view.intersection(above->worldTransform().bounds(*above->clip()));
    }
    return view;
}

bool isInView(const Node& node) {
    if (isCulled(node)) return false;
    const Rect bounds = node.worldBounds();
    // An empty area intersects nothing, so a node without size counts as in view unless it or an
    // ancestor is culled.
    return bounds.isEmpty() || !viewOf(node).intersection(bounds).isEmpty();
}

Vec2 centerOf(const Node& node) {
    return node.toWorld(node.size().half());
}

std::optional<std::string> obstacleTo(const Node& node) {
    if (node.worldBounds().isEmpty()) return "has no size";
    const Vec2 point = centerOf(node);
    if (!viewOf(node).contains(point)) return "is off screen or scrolled out of view";

    const auto* widget = dynamic_cast<const Widget*>(&node);
    const bool takesTouches = widget && widget->isTouchEnabled();
    if (!takesTouches && dynamic_cast<const Button*>(&node)) return "is disabled";

    const std::vector<Ref<Widget>> receivers = TouchDispatcher::widgetsAt(Director::instance().root(), point);
    if (receivers.empty()) return "takes no touches, nor does anything under it";
    const auto counts = [&](const Ref<Widget>& receiver) {
        if (node.contains(*receiver)) return true;
        // A label takes no touches itself, so a tap on it counts when it lands on the button
        // around it or on a widget drawn behind it. A widget that takes touches has to get them
        // itself or through a widget within it.
        return !takesTouches && (receiver->contains(node) || isBehind(*receiver, node));
    };
    if (std::ranges::any_of(receivers, counts)) return std::nullopt;

    const auto swallower = std::ranges::find_if(receivers, [](const auto& each) { return each->swallowsTouches(); });
    if (swallower == receivers.end()) return "takes no touches, nor does anything under it";
    return "is covered by " + pathOf(**swallower);
}

std::vector<const Node*> reachableWidgets() {
    std::vector<const Node*> reachable;
    for (const Node* node : visibleNodes()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && widget->isTouchEnabled() && !obstacleTo(*widget)) reachable.push_back(widget);
    }
    return reachable;
}

}  // namespace playtest
