// The life of the window: its events go to the game as touches, keys and text, and frames are stepped and shown.
#pragma once

#include <cstdint>

#include "core/Geometry.h"
#include "desktop/TextInput.h"
#include "engine/render/Renderer.h"

union SDL_Event;

namespace desktop {

class Runtime;
class Window;

class FrameLoop {
public:
    /// `firstFrame` holds what was read ahead for the first frame.
    FrameLoop(Window& window, Runtime& runtime, engine::Renderer::Pictures firstFrame = {})
        : m_window(window), m_runtime(runtime), m_firstFrame(std::move(firstFrame)) {}

    /// Returns when the window is closed or the game ends itself.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void followFocus();
    void stepDueFrames();

    float pixelsPerUnit() const;
    engine::Vec2 toDesign(int x, int y) const;

    Window& m_window;
    Runtime& m_runtime;
    engine::Renderer::Pictures m_firstFrame;
    double m_nextFrameTime = 0;
    bool m_pressed = false;
    TextInput m_textInput{TextInput::sdl()};
    bool m_closed = false;
    /// The sound starts after the first frame.
    bool m_soundOpen = false;
};

}  // namespace desktop
