#include "engine/ui/Button.h"

namespace engine {
namespace {
constexpr Color kPressedShade{222, 216, 232};
}

void Button::setTextures(const std::string& normal, const std::string& pressed) {
    setTexture(normal);
    m_pressedPicture = pressed == normal ? "" : pressed;
}

void Button::setEnabled(bool enabled) {
    setTouchEnabled(enabled);
    // The disabled picture is read at this moment, so it must be set before the button is
    // disabled.
    if (std::exchange(m_enabled, enabled) != enabled) showInstead(enabled ? "" : m_disabledPicture);
}

void Button::showInstead(const std::string& picture) {
    // A picture that was set meanwhile stays.
    if (!m_standIn.empty() && textureName() == m_standIn) setTexture(m_replacedPicture);
    m_standIn = picture;
    if (picture.empty()) return;
    m_replacedPicture = textureName();
    setTexture(picture);
}

void Button::handleTouch(const Touch& touch) {
    // Sliding beyond the slop releases the button, and sliding back does not press it again.
    const bool pressed = touch.phase == TouchPhase::Began ||
                         (touch.phase == TouchPhase::Moved && m_pressed && touch.distance() <= kTouchSlop);
    if (std::exchange(m_pressed, pressed) != pressed && m_enabled) showInstead(pressed ? m_pressedPicture : "");
    Sprite::handleTouch(touch);
}

void Button::draw(Canvas& canvas, const DrawState& state) {
    const Color shade = !m_standIn.empty() ? kWhite : !m_enabled ? kGray : m_pressed ? kPressedShade : kWhite;
    Sprite::draw(canvas, {state.transform, state.tint * shade});
}

}  // namespace engine
