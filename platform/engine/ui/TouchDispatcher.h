// Finds the widgets under a finger and takes them through one touch, from Began to Ended or Cancelled.
#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

class TouchDispatcher {
public:
    /// Who would get a touch at `point`, front to back, up to the first that swallows it.
    /// The lists around each are included, since they scroll under their rows' touches.
    static std::vector<Ref<Widget>> widgetsAt(Node& root, Vec2 point);

    void begin(Node& root, Vec2 point);
    void move(Vec2 point);
    void end(Vec2 point);
    void cancel();
    bool isTouching() const { return m_touching; }

private:
    void deliver(const Weak<Widget>& receiver, TouchPhase phase) const;

    std::vector<Weak<Widget>> m_receivers;
    Vec2 m_start;
    Vec2 m_position;
    bool m_touching = false;
};

}  // namespace engine
