/*
 * Turns touch phases into button behaviour of two kinds. Standard buttons keep their state in the
 * widget's tag: a press arms it, straying or releasing disarms it, and only an armed button acts.
 * Cells keep theirs in a CellPress shared by the touch handler and the hold timer, where whichever
 * ends the press first decides the outcome. The remaining helpers react to single phases and keep
 * no state.
 */
#include "System/Buttons.h"

#include "System/PlaySe.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kArmed = 255;
constexpr int kDisarmed = 0;
constexpr float kButtonScale = 1.05f;
constexpr float kButtonSeconds = 0.07f;
constexpr float kCellScale = 1.1f;
constexpr float kHoldSeconds = 0.55f;
constexpr int kSwellAction = 250;
constexpr int kHoldAction = 251;

void swellTo(Node& node, float scale, float seconds) {
    // A swell still running is stopped first, or growing and shrinking would pull at the scale
    // together.
    node.stopAction(kSwellAction);
    node.run(act::scaleTo(seconds, scale), kSwellAction);
    // Any scale above 1 lifts the node to order 2; going back to 1 lowers it again.
    node.setZOrder(scale > 1 ? 2 : 1);
}

void disarm(Widget& button) {
    swellTo(button, 1, kButtonSeconds);
    button.setTag(kDisarmed);
}

void callIfSet(const Callback& callback) {
    if (callback) callback();
}

/// The press in progress on one cell.
class CellPress {
public:
    explicit CellPress(CellActions actions) : m_actions(std::move(actions)) {}

    void begin(Widget& cell) {
        m_live = true;
        swell(cell, kCellScale);
        playSe(m_actions.pressSe);
        callIfSet(m_actions.onPress);
    }

    /// Only the first end of a press counts.
    void end(Widget& cell, const Callback& outcome) {
        // Reads and clears the flag in one step. After a hold at 0.55 s or a stray finger, the
        // later release finds it false and does nothing.
        if (!std::exchange(m_live, false)) return;
        // A press that ended early must not fire its hold afterwards.
        cell.stopAction(kHoldAction);
        swell(cell, 1);
        callIfSet(outcome);
    }

    const CellActions& actions() const { return m_actions; }

private:
    void swell(Widget& cell, float scale) const {
        // With 0 seconds the drawing order stays unchanged too, since swellTo sets both.
        if (m_actions.swellSeconds > 0) swellTo(cell, scale, m_actions.swellSeconds);
    }

    CellActions m_actions;
    bool m_live = false;
};

}  // namespace

void pushButtonFunc(Widget& button, const Touch& touch, const Callback& action, Se pressSe, Se releaseSe) {
    switch (touch.phase) {
        case TouchPhase::Began:
            swellTo(button, kButtonScale, kButtonSeconds);
            button.setTag(kArmed);
            playSe(pressSe);
            break;
        case TouchPhase::Moved:
            // The tag test makes the button shrink once, not on each further move.
            if (touch.distance() > engine::kTouchSlop && button.tag() != kDisarmed) disarm(button);
            break;
        case TouchPhase::Ended:
            if (button.tag() == kDisarmed) break;
            // Disarmed before the action, which comes last because it may take the button's screen
            // away.
            disarm(button);
            playSe(releaseSe);
            callIfSet(action);
            break;
        case TouchPhase::Cancelled: break;
    }
}

void onTap(Widget& button, Se pressSe, Callback action) {
    button.onTouch([pressSe, action = std::move(action)](Widget& self, const Touch& touch) {
        pushButtonFunc(self, touch, action, pressSe);
    });
}

// Moves are ignored, so a straying finger does not call the action off here as it does with onTap.
void onRelease(Widget& button, Se pressSe, Callback action) {
    button.onTouch([pressSe, action = std::move(action)](Widget&, const Touch& touch) {
        if (touch.phase == TouchPhase::Began) playSe(pressSe);
        if (touch.phase == TouchPhase::Ended) callIfSet(action);
    });
}

void onPress(Widget& button, Se pressSe, Callback action) {
    button.onTouch([pressSe, action = std::move(action)](Widget&, const Touch& touch) {
        if (touch.phase != TouchPhase::Began) return;
        playSe(pressSe);
        callIfSet(action);
    });
}

void setAvailable(Button& button, bool available) {
    button.setEnabled(available);
    button.setColor(available ? engine::kWhite : engine::kGray);
}

Widget& passThrough(Widget& widget) {
    widget.setSwallowTouches(false);
    return widget;
}

void onTapOrHold(Widget& cell, CellActions cellActions) {
    // The press is shared because the handler must be copyable and the hold timer needs the same
    // state. The timer's own reference keeps it alive.
    cell.onTouch([press = std::make_shared<CellPress>(std::move(cellActions))](Widget& self, const Touch& touch) {
        const CellActions& actions = press->actions();
        switch (touch.phase) {
            case TouchPhase::Began:
                // The timer is set only when there is a hold action. Without one, a long press
                // stays live and ends as a tap.
                if (actions.onHold) {
                    self.after(
                        kHoldSeconds, [press, &self] { press->end(self, press->actions().onHold); }, kHoldAction);
                }
                press->begin(self);
                break;
            case TouchPhase::Moved:
                if (touch.distance() > engine::kTouchSlop) press->end(self, actions.onAbandon);
                break;
            case TouchPhase::Ended: press->end(self, actions.onTap); break;
            case TouchPhase::Cancelled:
                // Exactly one of the two runs, so a cell that treats both cases alike needs only
                // onAbandon.
                press->end(self, actions.onCancel ? actions.onCancel : actions.onAbandon);
                break;
        }
    });
}
