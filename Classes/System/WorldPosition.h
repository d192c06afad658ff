// Comparing the places of nodes that have different parents.
#pragma once

#include "engine/scene/Node.h"

inline engine::Vec2 worldPosition(const engine::Node& node) {
    return node.parent() ? node.parent()->toWorld(node.position()) : node.position();
}
