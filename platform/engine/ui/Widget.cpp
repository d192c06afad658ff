#include "engine/ui/Widget.h"

namespace engine {

void Widget::onTouch(TouchHandler handler) {
    m_handler = std::move(handler);
    m_touchEnabled = true;
}

void Widget::handleTouch(const Touch& touch) {
    // A copy, because the handler may replace itself.
    if (const TouchHandler handler = m_handler) handler(*this, touch);
}

}  // namespace engine
