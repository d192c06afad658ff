/*
 * Renders the director's current scene into an offscreen window that is kept from one picture to
 * the next and replaced when the frame size changes. save() draws afresh before it writes the
 * file.
 */
#include "tools/playtest/Camera.h"

#include <GLES2/gl2.h>

#include "desktop/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "tools/playtest/Failure.h"

namespace playtest {

// Defined here, as is the destructor, because the unique_ptr members need the complete types that
// the header only declares.
Camera::Camera() = default;

Camera::~Camera() = default;

void Camera::draw() {
    const engine::Director& director = engine::Director::instance();
    const engine::Size frame = director.frameSize();
    const desktop::Extent size{static_cast<int>(frame.width), static_cast<int>(frame.height)};
    if (!m_window || m_window->size() != size) {
        // The renderer goes before the window whose context it draws in, and is made again only
        // after the new window is open.
        m_renderer.reset();
        m_window.reset();
        std::string error;
        m_window = desktop::Window::openOffscreen(size, error);
        if (!m_window) throw Failure(error);
        m_renderer = std::make_unique<engine::Renderer>();
    }
    m_renderer->render(director);
    glFinish();
}

void Camera::save(const std::string& path) {
    draw();
    if (!m_renderer->savePng(path)) throw Failure("cannot write " + path);
}

}  // namespace playtest
