// Whether a finger can get at a node: the screen's edge, the clips around it, and what lies over it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"

namespace engine {
class Node;
}

namespace playtest {

/// The part of the screen in which the node can show.
engine::Rect viewOf(const engine::Node& node);
/// False for a node that has slid off the screen or scrolled out of its list.
bool isInView(const engine::Node& node);

engine::Vec2 centerOf(const engine::Node& node);

/// Why a touch at the node's centre would not reach it, a widget within it or the widget it lies on.
std::optional<std::string> obstacleTo(const engine::Node& node);
/// The widgets that a tap at their centre would reach, back to front.
std::vector<const engine::Node*> reachableWidgets();

}  // namespace playtest
