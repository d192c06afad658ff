/*
 * Clamps the percentage and hands it to the sprite as a share of 1.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace engine {

void LoadingBar::setPercent(float percent) {
    m_percent = percent > 0 ? std::min(percent, 100.0f) : 0;
    setFill(m_percent / 100);
}

std::string LoadingBar::describe() const {
    // Cut, not rounded: 99.9 reads "99%".
    return std::to_string(static_cast<int>(m_percent)) + "%";
}

}  // namespace engine
