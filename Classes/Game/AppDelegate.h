// The game as the engine sees it: the launch, and the way to the background and back.
#pragma once

#include "System/HostListener.h"
#include "engine/scene/Application.h"

class AppDelegate : public engine::Application {
public:
    /// Frees the scene and resets every game singleton, so that the game can start again in the same process.
    ~AppDelegate() override;

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

private:
    HostListener m_listener;
};
