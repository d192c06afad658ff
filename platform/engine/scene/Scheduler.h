// Gives each frame's time to the nodes that have something running, in the order they first asked for it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Scheduler {
public:
    void enlist(Node& node);
    /// First every action, then every update and schedule.
    void advance(float seconds);

private:
    struct Entry {
        Weak<Node> node;
        std::uint64_t order;
    };

    /// Takes back, in their old places, the nodes set aside while their actions waited.
    void takeBackWoken();

    std::vector<Entry> m_nodes;
    /// Woken since the last frame, to rejoin in order at the next.
    std::vector<Entry> m_woken;
    std::uint64_t m_enlistments = 0;
};

}  // namespace engine
