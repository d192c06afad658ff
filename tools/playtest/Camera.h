// Draws the scene for screenshots and measurements. Its surface is opened at the first picture, so that a run without
// any needs no GL.
#pragma once

#include <memory>
#include <string>

namespace desktop {
class Window;
}
namespace engine {
class Renderer;
}

namespace playtest {

class Camera {
public:
    Camera();
    ~Camera();

    /// Returns when the frame is finished.
    void draw();
    void save(const std::string& path);

private:
    std::unique_ptr<desktop::Window> m_window;
    std::unique_ptr<engine::Renderer> m_renderer;
};

}  // namespace playtest
