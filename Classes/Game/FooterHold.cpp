/*
 * Keeps at most one waiting mode, which a new hold clears and a take hands out once.
 */
#include "Game/FooterHold.h"

#include <utility>

void FooterHold::holdFooter(Node& page, std::function<bool()> busy) {
    m_holder = page;
    m_busy = std::move(busy);
    m_waiting = Mode::None;
}

Mode FooterHold::takeWaiting() {
    return std::exchange(m_waiting, Mode::None);
}
