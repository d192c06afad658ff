// A widget filled with one colour; transparent until given one.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    Panel() = default;
    Panel(Size size, Color fill) : m_fill(fill) { setSize(size); }

    Color fill() const { return m_fill; }
    void setFill(Color fill) { m_fill = fill; }

    void draw(Canvas& canvas, const DrawState& state) override;

private:
    Color m_fill{0, 0, 0, 0};
};

}  // namespace engine
