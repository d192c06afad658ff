// A sprite that takes touches and shows that it is pressed: by another picture if it has one, else by darkening.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class Button : public Sprite {
public:
    Button() { setTouchEnabled(true); }
    explicit Button(const std::string& picture) : Button() { setTexture(picture); }

    /// Use setTexture for a button with one picture.
    void setTextures(const std::string& normal, const std::string& pressed);
    /// Shown while the button is not enabled.
    void setDisabledTexture(std::string picture) { m_disabledPicture = std::move(picture); }
    /// Enables touch, and shows the disabled picture (or darkens) while off.
    void setEnabled(bool enabled);

    void draw(Canvas& canvas, const DrawState& state) override;

protected:
    void handleTouch(const Touch& touch) override;

private:
    void showInstead(const std::string& picture);

    std::string m_pressedPicture;
    std::string m_disabledPicture;
    /// The normal picture, and the one standing in for it while pressed or disabled.
    std::string m_replacedPicture;
    std::string m_standIn;
    bool m_pressed = false;
    bool m_enabled = true;
};

}  // namespace engine
