// The footer held by a page in the middle of something that ends only as a whole, such as a training step: a footer
// button tapped meanwhile waits, lit, and takes the player there once the page is done. The game manager, which wires
// the footer, asks it each tap and each frame.
#pragma once

#include <functional>

#include "Game/Mode.h"
#include "System/EngineNames.h"

class FooterHold {
public:
    /// Holds the footer while `busy` says so and `page` is on top; a tap waiting for an earlier page is forgotten.
    void holdFooter(Node& page, std::function<bool()> busy);
    /// A footer button waits for the page that holds it.
    bool isFooterWaiting() const { return m_waiting != Mode::None; }
    Mode waiting() const { return m_waiting; }
    /// Whether `top`, the page on top, is the one that holds the footer.
    bool isHolder(const Node* top) const { return m_holder && m_holder.get() == top; }
    /// Whether the footer is held: its page is on top and still busy.
    bool isHeld(const Node* top) const { return isHolder(top) && m_busy(); }
    /// The tap that waits from now on, in place of any earlier one.
    void wait(Mode mode) { m_waiting = mode; }
    /// The tap that waited, which waits no longer.
    Mode takeWaiting();

private:
    Weak<Node> m_holder;
    std::function<bool()> m_busy;
    Mode m_waiting = Mode::None;
};

/// The running game's footer hold. It lives as long as the game manager.
FooterHold& footerHold();
