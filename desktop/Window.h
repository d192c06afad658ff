// A window with an OpenGL ES 2 context, which is current for as long as the window lives.
#pragma once

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace desktop {

struct Extent {
    int width = 0;
    int height = 0;

    bool operator==(const Extent&) const = default;
};

/// Reads "WxH"; empty unless both are sizes that a window can have.
std::optional<Extent> parseExtent(const std::string& text);

class Window {
public:
    /// A resizable window on the display, opened in two steps: `prepare` starts the display and settles the size,
    /// which is quick, and `show` loads the GL driver, which is not, so that other work can go on meanwhile.
    /// An empty `size` picks the tallest portrait shape that fits. Each fails with the reason in `error`.
    static std::unique_ptr<Window> prepare(Extent size, std::string& error);
    bool show(const std::string& title, std::string& error);
    /// A surface that needs no display, for screenshots and measurements.
    static std::unique_ptr<Window> openOffscreen(Extent size, std::string& error);

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In the units of the mouse.
    Extent size() const;
    /// What is drawn to: larger than size() on a high-density screen.
    Extent pixels() const;

    /// Shows what was drawn.
    void present();

    /// What `show` asks for, in the units of the mouse.
    Extent plannedSize() const { return m_plannedSize; }

private:
    bool create(const std::string& title, Extent size, unsigned flags);

    Extent m_plannedSize;
    bool m_videoStarted = false;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace desktop
