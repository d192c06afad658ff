// A node that can be touched. Sprites and labels are widgets too; they take no touches until asked to.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Positions are in the design space.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 start;

    Vec2 offset() const { return position - start; }
    float distance() const { return offset().length(); }
};

/// How far a finger may stray before a tap becomes a drag.
constexpr float kTouchSlop = 20;

class Widget;
using TouchHandler = std::function<void(Widget&, const Touch&)>;

class Widget : public Node {
public:
    /// Replaces the handler and enables touch. It gets Began, every Moved, then Ended if the finger is lifted inside
    /// the widget and no list has scrolled under it, else Cancelled.
    void onTouch(TouchHandler handler);
    bool hasTouchHandler() const { return static_cast<bool>(m_handler); }

    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    /// A widget that does not swallow lets those behind it have the touch too.
    bool swallowsTouches() const { return m_swallows; }
    void setSwallowTouches(bool swallows) { m_swallows = swallows; }

    bool isUnder(Vec2 worldPoint) const { return Rect({}, size()).contains(fromWorld(worldPoint)); }

protected:
    friend class TouchDispatcher;
    virtual void handleTouch(const Touch& touch);

private:
    TouchHandler m_handler;
    bool m_touchEnabled = false;
    bool m_swallows = true;
};

}  // namespace engine
