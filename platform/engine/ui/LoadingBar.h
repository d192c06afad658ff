// A picture that is shown only up to a percentage of its width; flipped, it fills from the right.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class LoadingBar : public Sprite {
public:
    float percent() const { return m_percent; }
    /// Kept within 0 to 100; what is no number counts as 0.
    void setPercent(float percent);

    std::string describe() const override;

private:
    float m_percent = 100;
};

}  // namespace engine
