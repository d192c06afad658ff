/*
 * Runs the window until it is closed or the game asks to quit. Each round waits for the next
 * frame's time, hands the pending events to the director, steps the game as often as time demands,
 * and draws once. Mouse positions come in window units and are converted to pixels and then to the
 * game's design points. While the window is hidden the loop only waits for events.
 */
#include "desktop/FrameLoop.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "desktop/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"

namespace desktop {
namespace {

using engine::Director;
using engine::Key;

constexpr float kPointsPerWheelTurn = 90;
constexpr int kMostFramesToCatchUp = 5;

double secondsNow() {
    // A steady clock, so that setting the system's time neither stalls the game nor makes it race.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

/// Takes over a text that SDL allocated.
std::string take(char* text) {
    // The returned string is a copy made before the owner frees the text. A null text gives an
    // empty string.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return text ? text : "";
}

}  // namespace

void FrameLoop::run() {
    engine::Renderer renderer(std::move(m_firstFrame));
    while (!m_closed && !m_runtime.isQuitRequested()) {
        SDL_Event event;
        if (!m_runtime.isInForeground()) {
            // Blocks until something happens, so a hidden window costs no processor time. The
            // loop's conditions are then checked again.
            if (SDL_WaitEvent(&event)) handle(event);
            continue;
        }
        // A frame that is already due gives a negative duration, which does not wait. This holds
        // for the first round, where the time is still 0.
        std::this_thread::sleep_for(std::chrono::duration<double>(m_nextFrameTime - secondsNow()));
        // Read in each round before the events, so that touches are converted with the window's
        // present size.
        const Extent pixels = m_window.pixels();
        Director::instance().setFrameSize({pixels.width, pixels.height});
        while (SDL_PollEvent(&event)) handle(event);
        stepDueFrames();
        // After the steps, since they may have moved the box or changed the focus.
        followFocus();
        renderer.render(Director::instance());
        m_window.present();
        if (!std::exchange(m_soundOpen, true)) m_runtime.openSound();
    }
}

// The game counts frames, so they keep their length whatever the screen's refresh rate. A slow machine draws fewer.
void FrameLoop::stepDueFrames() {
    const float interval = Director::instance().frameInterval();
    const double now = secondsNow();
    // After a long pause, and at the start, the debt is cut to five intervals, so the game does
    // not race through all the time it missed.
    m_nextFrameTime = std::max(m_nextFrameTime, now - kMostFramesToCatchUp * interval);
    // Runs at least once, even if the sleep ended a little early. With an interval of 0.02, a due
    // time of 9.95 and now at 10, it steps three times and leaves 10.01 as the next due time.
    do {
        m_runtime.step(interval);
        m_nextFrameTime += interval;
    } while (m_nextFrameTime <= now);
}

void FrameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_closed = true; break;
        case SDL_WINDOWEVENT: handleWindow(event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: handleMouse(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event); break;
        case SDL_TEXTINPUT: Director::instance().textEntered(event.text.text); break;
        case SDL_TEXTEDITING: Director::instance().textComposing(event.edit.text); break;
        // Unlike the two events above, this one carries text that SDL allocated and the receiver
        // must free.
        case SDL_TEXTEDITING_EXT: Director::instance().textComposing(take(event.editExt.text)); break;
        default: break;
    }
}

void FrameLoop::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // The button may be released while the window is away, so later motion must not count
            // as a drag.
            m_pressed = false;
            m_runtime.setInForeground(false);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: m_runtime.setInForeground(true); break;
        default: break;
    }
}

void FrameLoop::handleMouse(const SDL_Event& event) {
    Director& director = Director::instance();
    if (event.type == SDL_MOUSEMOTION) {
        // Motion without the left button held is no touch and is dropped.
        if (m_pressed) director.touchMoved(toDesign(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        // Both axes become one number. SDL counts y as positive away from the user, so one notch
        // towards the user gives +90 points.
        const float turns = event.wheel.preciseX - event.wheel.preciseY;
        director.wheel(toDesign(event.wheel.mouseX, event.wheel.mouseY), turns * kPointsPerWheelTurn);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const engine::Vec2 point = toDesign(event.button.x, event.button.y);
        m_pressed = event.type == SDL_MOUSEBUTTONDOWN;
        if (m_pressed) {
            director.touchBegan(point);
        } else {
            director.touchEnded(point);
        }
    }
}

void FrameLoop::handleKey(const SDL_Event& event) {
    Director& director = Director::instance();
    const SDL_Keysym& pressed = event.key.keysym;
    const std::optional<Key> key = keyOf(pressed.sym);
    if (event.type == SDL_KEYUP) {
        if (key) m_runtime.releaseKey(*key);
    } else if (key) {
        // SDL repeats the event while a key is held, and the repeats are passed on too, so a held
        // Backspace arrives again and again.
        director.keyPressed(*key);
    } else if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) {
        director.textEntered(take(SDL_GetClipboardText()));
    }
}

// The input method's candidates appear beside the focused box's field, wherever the window's size puts it.
void FrameLoop::followFocus() {
    const Director& director = Director::instance();
    engine::EditBox* box = director.focus();
    TextInput::Area field;
    // Without a focused box the text input gets a null box and an empty area.
    if (box) {
        const engine::Rect bounds = box->fieldBounds();
        const float scale = director.pixelScale();
        const engine::Vec2 corner = director.viewport().origin() + engine::Vec2(bounds.x, bounds.top()) * scale;
        const auto inUnits = [this](float pixels) { return static_cast<int>(pixels / pixelsPerUnit()); };
        // The scene counts y from the bottom and the window from the top, so the field's upper
        // edge is subtracted from the frame's height. Dividing by the pixels per unit then gives
        // SDL's window units.
        field = {inUnits(corner.x), inUnits(director.frameSize().height - corner.y), inUnits(bounds.width * scale),
                 inUnits(bounds.height * scale)};
    }
    m_textInput.follow(box, field);
}

float FrameLoop::pixelsPerUnit() const {
    // On a dense screen the window has more pixels than units: 1440 pixels over 720 units give 2.
    return static_cast<float>(m_window.pixels().height) / static_cast<float>(m_window.size().height);
}

engine::Vec2 FrameLoop::toDesign(int x, int y) const {
    return Director::instance().toDesign(engine::Vec2(x, y) * pixelsPerUnit());
}

}  // namespace desktop
