/*
 * Changes a node over time through actions that can be nested. An action is started, then advanced
 * with the seconds that have passed; an empty result means it is still busy or was stopped, while
 * a number is the time it did not need, which a sequence hands to its next step. The progress of a
 * run lives in the action object itself, so one object can serve only one run at a time. Code that
 * has just advanced a child must look at run.stopped before it goes on.
 */
#include "engine/action/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Sums of 1/60 s fall a hair short of round durations; without this they would take one frame more.
constexpr float kTimeTolerance = 1e-5f;
// Not zero and never counted down, so the loop in Sequence::advance has no last pass. repeat
// raises negative counts to 0, which leaves this value to forever.
constexpr int kForever = -1;

// Runs its steps one after another, pass after pass. While m_passesLeft is not 0, m_index names
// the step that was started last, the only one that advance and interrupt may touch.
class Sequence : public Action {
public:
    Sequence(std::vector<ActionRef> steps, int passes) : m_steps(std::move(steps)), m_passes(passes) {}

    void start(Node& node) override {
        // Without steps there is nothing to index, so even an endless loop gets 0 passes and gives
        // back all its time at once.
        m_passesLeft = m_steps.empty() ? 0 : m_passes;
        enter(node, 0);
    }

    std::optional<float> advance(ActionRun& run, float seconds) override {
        std::optional<float> leftAtPassStart;
        while (m_passesLeft != 0) {
            const std::optional<float> left = m_steps[m_index]->advance(run, seconds);
            if (!left || run.stopped) return std::nullopt;
            // The rest of the frame goes to the next step: if 0.05 s came in and this step used
            // 0.02 s, the next one advances by 0.03 s in the same frame.
            seconds = *left;

            const bool passEnded = m_index + 1 == m_steps.size();
            // Counted down before enter, which starts a step only while passes remain. Otherwise
            // the end of the last pass would start the first step once more.
            if (passEnded && m_passesLeft > 0) --m_passesLeft;
            enter(run.node, passEnded ? 0 : m_index + 1);
            if (passEnded && m_passesLeft == kForever) {
                // An endless loop that takes no time makes one pass a frame.
                if (leftAtPassStart == seconds) return std::nullopt;
                leftAtPassStart = seconds;
            }
        }
        return seconds;
    }

    void interrupt(Node& node) override {
        if (m_passesLeft != 0) m_steps[m_index]->interrupt(node);
    }

private:
    void enter(Node& node, std::size_t index) {
        m_index = index;
        if (m_passesLeft != 0) m_steps[index]->start(node);
    }

    std::vector<ActionRef> m_steps;
    int m_passes;
    int m_passesLeft = 0;
    std::size_t m_index = 0;
};

// Advances its parts side by side. m_running loses each part as it ends, while m_parts stays whole
// so that the group can be started again.
class Together : public Action {
public:
    explicit Together(std::vector<ActionRef> parts) : m_parts(std::move(parts)) {}

    void start(Node& node) override {
        m_running = m_parts;
        for (const ActionRef& part : m_parts) part->start(node);
    }

    std::optional<float> advance(ActionRun& run, float seconds) override {
        float leastLeft = seconds;
        for (std::size_t i = 0; i < m_running.size();) {
            const std::optional<float> left = m_running[i]->advance(run, seconds);
            if (run.stopped) return std::nullopt;
            if (left) {
                // The part that ended last has the least time left, and that is what the group
                // gives back: parts leaving 0.04 s and 0.01 s make it 0.01 s. A group without
                // parts returns all of `seconds`.
                leastLeft = std::min(leastLeft, *left);
                // The next part slides into place i, so the index moves on only when a part stays.
                m_running.erase(m_running.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        return m_running.empty() ? std::optional(leastLeft) : std::nullopt;
    }

    void interrupt(Node& node) override {
        for (const ActionRef& part : m_running) part->interrupt(node);
    }

private:
    std::vector<ActionRef> m_parts;
    std::vector<ActionRef> m_running;
};

// Acts in advance, not in start, and gives back all the time it received, so the next step of a
// sequence follows in the same frame.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : m_effect(std::move(effect)) {}

    void start(Node&) override {}
    std::optional<float> advance(ActionRun& run, float seconds) override {
        m_effect(run.node);
        return seconds;
    }

private:
    std::function<void(Node&)> m_effect;
};

using Step = std::function<void(float progress)>;

/// An interval action written as a closure: `prepare` looks at the node and returns what to do each frame.
class Tween : public IntervalAction {
public:
    Tween(float seconds, Ease curve, std::function<Step(Node&)> prepare)
        : IntervalAction(seconds, curve), m_prepare(std::move(prepare)) {}

private:
    // Runs at every start, so a repeated tween reads its starting values from the node afresh on
    // each pass.
    void begin(Node& node) override { m_step = m_prepare(node); }
    void apply(Node&, float progress) override { m_step(progress); }

    std::function<Step(Node&)> m_prepare;
    // The steps built below that change the node hold a reference to it, so they must not be
    // called once the node is gone.
    Step m_step;
};

template <class Value>
Value mix(Value from, Value to, float t) {
    // Weighting both ends gives exactly `to` at t = 1, where from + (to - from) * t could miss it
    // by a rounding error.
    return from * (1 - t) + to * t;
}

Vec2 hop(float height, int jumps, float t) {
    // Each jump is a parabola over u from 0 to 1 that peaks at u = 0.5. With 2 jumps, t = 0.25
    // gives u = 0.5 and the full height, and t = 1 gives u = 0, back on the ground.
    const float u = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * u * (1 - u)};
}

/// Moves the node along `offsetAt` on top of any other movement.
ActionRef shift(float seconds, Ease curve, std::function<Vec2(float)> offsetAt) {
    return create<Tween>(seconds, curve, [offsetAt](Node& node) -> Step {
        return [&node, offsetAt, base = node.position(), placed = node.position()](float t) mutable {
            // `placed` is where this step last put the node, so any difference is someone else's
            // movement and goes into the base. Along one axis: base 0, placed 10, node found at 13
            // makes the base 3, and an offset of 12 then puts the node at 15.
            base = base + (node.position() - placed);
            placed = base + offsetAt(t);
            node.setPosition(placed);
        };
    });
}

}  // namespace

void IntervalAction::start(Node& node) {
    m_elapsed = 0;
    begin(node);
}

std::optional<float> IntervalAction::advance(ActionRun& run, float seconds) {
    m_elapsed += seconds;
    const bool finished = m_elapsed >= m_duration - kTimeTolerance;
    // The end is passed as a plain 1, whatever the curve. A duration of 0 is finished on the first
    // advance, so the division by it is never reached.
    apply(run.node, finished ? 1 : ease(m_curve, m_elapsed / m_duration));
    // If apply led to a stop, finish is left to interrupt, which calls it too.
    if (!finished || run.stopped) return std::nullopt;
    finish(run.node);
    // With a duration of 0.5 s, going from 0.48 s by 0.05 s leaves 0.03 s. The lower bound covers
    // an end that the tolerance brought a hair early, the upper one a negative duration.
    return std::clamp(m_elapsed - m_duration, 0.0f, seconds);
}

namespace act {

ActionRef sequence(std::vector<ActionRef> steps) {
    return repeat(1, std::move(steps));
}

ActionRef together(std::vector<ActionRef> parts) {
    return create<Together>(std::move(parts));
}

ActionRef repeat(int times, std::vector<ActionRef> steps) {
    return create<Sequence>(std::move(steps), std::max(times, 0));
}

ActionRef forever(std::vector<ActionRef> steps) {
    return create<Sequence>(std::move(steps), kForever);
}

ActionRef delay(float seconds) {
    return tween(seconds, [](float) {});
}

ActionRef call(Callback callback) {
    return create<Instant>([callback = std::move(callback)](Node&) {
        // Calling an empty std::function throws, so a call without a callback simply takes no
        // time.
        if (callback) callback();
    });
}

ActionRef show() {
    return create<Instant>([](Node& node) { node.setVisible(true); });
}

ActionRef hide() {
    return create<Instant>([](Node& node) { node.setVisible(false); });
}

ActionRef place(Vec2 position) {
    return create<Instant>([position](Node& node) { node.setPosition(position); });
}

ActionRef removeSelf() {
    return create<Instant>([](Node& node) { node.removeFromParent(); });
}

ActionRef moveTo(float seconds, Vec2 position, Ease curve) {
    return create<Tween>(seconds, curve, [position](Node& node) -> Step {
        // Sets the position outright, overwriting whatever else moved the node since the last
        // frame.
        return [&node, from = node.position(), position](float t) { node.setPosition(mix(from, position, t)); };
    });
}

ActionRef moveBy(float seconds, Vec2 offset, Ease curve) {
    return shift(seconds, curve, [offset](float t) { return offset * t; });
}

ActionRef jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return create<Tween>(seconds, Ease::Linear, [=](Node& node) -> Step {
        return [=, &node, from = node.position()](float t) {
            node.setPosition(mix(from, position, t) + hop(height, jumps, t));
        };
    });
}

ActionRef jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return shift(seconds, Ease::Linear, [=](float t) { return offset * t + hop(height, jumps, t); });
}

ActionRef bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 position) {
    return create<Tween>(seconds, Ease::Linear, [=](Node& node) -> Step {
        return [=, &node, from = node.position()](float t) {
            // Mixes neighbouring points until one is left: four become three, then two, then the
            // position. Along one axis, points 0, 0, 10, 10 at t = 0.5 give middle 5, leaving 2.5,
            // arriving 7.5 and the result 5.
            const Vec2 middle = mix(firstControl, secondControl, t);
            const Vec2 leaving = mix(mix(from, firstControl, t), middle, t);
            const Vec2 arriving = mix(middle, mix(secondControl, position, t), t);
            node.setPosition(mix(leaving, arriving, t));
        };
    });
}

ActionRef scaleTo(float seconds, float scale, Ease curve) {
    return scaleTo(seconds, Vec2(scale, scale), curve);
}

ActionRef scaleTo(float seconds, Vec2 scale, Ease curve) {
    return create<Tween>(seconds, curve, [scale](Node& node) -> Step {
        return [&node, from = node.scale(), scale](float t) { node.setScale(mix(from, scale, t)); };
    });
}

ActionRef rotateTo(float seconds, float degrees, Ease curve) {
    return create<Tween>(seconds, curve, [degrees](Node& node) -> Step {
        return [&node, from = node.rotation(), degrees](float t) { node.setRotation(mix(from, degrees, t)); };
    });
}

ActionRef rotateBy(float seconds, float degrees, Ease curve) {
    return create<Tween>(seconds, curve, [degrees](Node& node) -> Step {
        // Dropping whole turns looks the same and keeps an endless spin from growing until floats
        // lose precision: 725 starts again from 5, and -370 from -10.
        const float from = std::fmod(node.rotation(), 360.0f);
        return [&node, from, degrees](float t) { node.setRotation(from + degrees * t); };
    });
}

ActionRef fadeTo(float seconds, int opacity) {
    return create<Tween>(seconds, Ease::Linear, [to = static_cast<float>(opacity)](Node& node) -> Step {
        return [&node, from = static_cast<float>(node.opacity()), to](float t) {
            // Rounded rather than cut off: halfway from 255 to 0 is 127.5, which becomes 128.
            node.setOpacity(static_cast<int>(std::lround(mix(from, to, t))));
        };
    });
}

ActionRef fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

ActionRef fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionRef tween(float seconds, std::function<void(float)> apply, Ease curve) {
    // Each start gets a fresh copy of `apply`, so values that a mutable closure keeps inside
    // itself begin anew on every repeat.
    return create<Tween>(seconds, curve, [apply = std::move(apply)](Node&) { return apply; });
}

}  // namespace act
}  // namespace engine
