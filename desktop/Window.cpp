/*
 * Starts SDL video, creates a GL window in one of two ways and tears it down again. `prepare`
 * followed by `show`, or `openOffscreen` alone, leads to `create`, which makes both the window and
 * its context. The members record how far the start got, so the destructor can undo a partial one.
 * `size`, `pixels` and `present` need a window that was created.
 */
#include "desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace desktop {
namespace {

constexpr Extent kPortrait{640, 1136};
constexpr Extent kSmallest{180, 320};
constexpr int kLongestSide = 8192;

// Leaves room for the title bar and the desktop's panels.
Extent fitDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kPortrait;
    // Takes nine tenths of the usable height and the width that keeps the shape: 1040 gives 936,
    // and 936 * 640 / 1136 gives 527. Multiplying first matters, because 640 / 1136 is 0 in whole
    // numbers.
    const int height = std::max(kSmallest.height, usable.h * 9 / 10);
    return {height * kPortrait.width / kPortrait.height, height};
}

bool hasDisplay() {
    // Video must have started, since SDL names no driver before that. SDL may settle on a driver
    // that shows nothing; that counts as a display only if the environment asked for a driver.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool blind = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    return !blind || SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

std::optional<Extent> parseExtent(const std::string& text) {
    Extent size;
    char rest;
    // The third field catches trailing text: "540x960" fills two and passes, "540x960p" fills
    // three and fails. At most five characters a number keep both within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) != 2) return std::nullopt;
    if (size.width < kSmallest.width || size.height < kSmallest.height) return std::nullopt;
    if (std::max(size.width, size.height) > kLongestSide) return std::nullopt;
    return size;
}

std::unique_ptr<Window> Window::prepare(Extent size, std::string& error) {
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    auto window = std::make_unique<Window>();
    window->m_videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!window->m_videoStarted) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    if (!hasDisplay()) {
        error = "there is no display to open a window on";
        return nullptr;
    }
    window->m_plannedSize = size == Extent{} ? fitDisplay() : size;
    return window;
}

bool Window::show(const std::string& title, std::string& error) {
    if (!create(title, m_plannedSize, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(m_window, kSmallest.width, kSmallest.height);
    SDL_GL_SetSwapInterval(1);
    // SDL can turn text input on by itself when video starts; it is to stay off until a box takes
    // the focus.
    SDL_StopTextInput();
    return true;
}

std::unique_ptr<Window> Window::openOffscreen(Extent size, std::string& error) {
    // The override beats a driver named in the environment, which a plain hint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    auto window = std::make_unique<Window>();
    window->m_videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!window->m_videoStarted || !window->create("", size, 0)) {
        error = std::string("cannot open an offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    return window;
}

bool Window::create(const std::string& title, Extent size, unsigned flags) {
    // SDL applies these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                flags | SDL_WINDOW_OPENGL);
    // Without a window the context stays null, so the result below covers both failures.
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    return m_context != nullptr;
}

Window::~Window() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Extent Window::size() const {
    Extent size;
    SDL_GetWindowSize(m_window, &size.width, &size.height);
    return size;
}

Extent Window::pixels() const {
    Extent size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

}  // namespace desktop

#ifdef __SANITIZE_ADDRESS__
// Closing a window unloads the GL driver, and the leak check then takes the driver's own tables for leaks.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
