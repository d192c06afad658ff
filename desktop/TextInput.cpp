/*
 * Compares the focused box and its field with those of the last call and passes on only what
 * changed.
 */
#include "desktop/TextInput.h"

#include <SDL.h>

#include "engine/ui/EditBox.h"

namespace desktop {

TextInput::System TextInput::sdl() {
    return {
        .isActive = [] { return SDL_IsTextInputActive() == SDL_TRUE; },
        .start = [] { SDL_StartTextInput(); },
        .stop = [] { SDL_StopTextInput(); },
        .place =
            [](const Area& area) {
                const auto unit = [](float value) { return static_cast<int>(value); };
                const SDL_Rect rect{unit(area.x), unit(area.y), unit(area.width), unit(area.height)};
                SDL_SetTextInputRect(&rect);
            },
    };
}

void TextInput::follow(engine::EditBox* box, const Area& field) {
    const bool active = m_system.isActive();
    // The system's own state counts too: if text input was switched off elsewhere, a box that kept
    // the focus is treated as new and started again.
    const bool same = box == m_box.get() && (box != nullptr) == active;
    if (!same) {
        if (active) m_system.stop();
        m_box = box;
    }
    if (!box || (same && field == m_field)) return;
    m_field = field;
    // Placed before the start, so that the input method opens at the right field.
    m_system.place(field);
    if (!same) m_system.start();
}

}  // namespace desktop
