// What a game gives the engine: how to start, and what to do on leaving and regaining the foreground.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Chooses the design size and runs the scene. The director already knows the frame size.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine
