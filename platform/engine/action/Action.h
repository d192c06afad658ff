// Things that happen to a node over time. Build one with the act:: functions and hand it to Node::run.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/Geometry.h"
#include "core/Object.h"
#include "engine/action/Ease.h"

namespace engine {

class Node;

using Callback = std::function<void()>;

/// One action's run on one node. A callback may stop it; nothing of it may happen after that.
struct ActionRun {
    Node& node;
    bool stopped = false;
};

class Action : public Object {
public:
    /// Called before the first advance, and again before each repeat.
    virtual void start(Node& node) = 0;
    /// Moves on by `seconds`. Once finished, returns how much of that time was left over.
    virtual std::optional<float> advance(ActionRun& run, float seconds) = 0;
    /// Called when the action is stopped before its end.
    virtual void interrupt(Node&) {}
};

using ActionRef = Ref<Action>;

/// The base of actions with a fixed duration; derive from it for an effect of your own.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds, Ease curve = Ease::Linear) : m_duration(seconds), m_curve(curve) {}

    void start(Node& node) final;
    std::optional<float> advance(ActionRun& run, float seconds) final;
    void interrupt(Node& node) final { finish(node); }

protected:
    virtual void begin(Node&) {}
    /// `progress` runs from 0 to exactly 1.
    virtual void apply(Node& node, float progress) = 0;
    /// Called at the end, or on being stopped.
    virtual void finish(Node&) {}

private:
    float m_duration;
    Ease m_curve;
    float m_elapsed = 0;
};

namespace act {

ActionRef sequence(std::vector<ActionRef> steps);
/// Runs all at once and ends with the longest.
ActionRef together(std::vector<ActionRef> parts);
ActionRef repeat(int times, std::vector<ActionRef> steps);
ActionRef forever(std::vector<ActionRef> steps);

ActionRef delay(float seconds);
ActionRef call(Callback callback);
ActionRef show();
ActionRef hide();
ActionRef place(Vec2 position);
ActionRef removeSelf();

ActionRef moveTo(float seconds, Vec2 position, Ease curve = Ease::Linear);
/// Adds to whatever else moves the node meanwhile.
ActionRef moveBy(float seconds, Vec2 offset, Ease curve = Ease::Linear);
ActionRef jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
ActionRef jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
ActionRef bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 position);
ActionRef scaleTo(float seconds, float scale, Ease curve = Ease::Linear);
ActionRef scaleTo(float seconds, Vec2 scale, Ease curve = Ease::Linear);
ActionRef rotateTo(float seconds, float degrees, Ease curve = Ease::Linear);
ActionRef rotateBy(float seconds, float degrees, Ease curve = Ease::Linear);
/// The fades start from the opacity the node has.
ActionRef fadeTo(float seconds, int opacity);
ActionRef fadeIn(float seconds);
ActionRef fadeOut(float seconds);

/// Calls `apply` every frame with the progress from 0 to 1.
ActionRef tween(float seconds, std::function<void(float progress)> apply, Ease curve = Ease::Linear);

}  // namespace act
}  // namespace engine
