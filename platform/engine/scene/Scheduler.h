// Gives each frame's time to the nodes that have something running, in the order they first asked for it.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Scheduler {
public:
    void enlist(Node& node);
    /// First every action, then every update and schedule.
    void advance(float seconds);

private:
    std::vector<Weak<Node>> m_nodes;
};

}  // namespace engine
