/*
 * Fills the widget's own rectangle, and draws nothing at zero alpha.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Canvas.h"

namespace engine {

void Panel::draw(Canvas& canvas, const DrawState& state) {
    if (m_fill.a > 0) canvas.fillRect({{}, size()}, m_fill, state);
}

}  // namespace engine
