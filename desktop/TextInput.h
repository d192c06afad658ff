// What the window tells the input method: whether it takes text, and where the candidates are to appear.
#pragma once

#include <functional>

#include "core/Geometry.h"
#include "core/Object.h"

namespace engine {
class EditBox;
}

namespace desktop {

class TextInput {
public:
    /// In whole window units, from the window's top left.
    using Area = engine::Rect;

    /// The calls into the window system.
    struct System {
        std::function<bool()> isActive;
        std::function<void()> start;
        std::function<void()> stop;
        std::function<void(const Area&)> place;
    };

    /// Through SDL.
    static System sdl();

    explicit TextInput(System system) : m_system(std::move(system)) {}

    /// Called every frame with the focused box, or null, and where that box's field lies now. Text input is on only
    /// while a box has the keyboard. A new box stops it first, which makes the input method let go of what the last
    /// box was composing; the same box only moves the candidates, and keeps its composition.
    void follow(engine::EditBox* box, const Area& field);

private:
    System m_system;
    engine::Weak<engine::EditBox> m_box;
    Area m_field;
};

}  // namespace desktop
