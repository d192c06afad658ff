// The root of the one scene. It owns the game manager and carries the root layout and the two service nodes.
#pragma once

#include <memory>

#include "System/EngineNames.h"

class GameManager;

class MainScene : public Layer {
public:
    /// The game manager is made with the scene and goes with it.
    MainScene();
    ~MainScene() override;

    void Setting();
    void update(float seconds) override;

    /// Registers the entries of the developer's menu, which this build never shows.
    void debugInit();

private:
    std::unique_ptr<GameManager> m_game;
};
