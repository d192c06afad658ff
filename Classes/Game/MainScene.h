// The root of the one scene. It owns the game manager and carries the root layout and the two service nodes.
#pragma once

#include "Game/GameManager.h"

class MainScene : public Layer {
public:
    void Setting();
    void update(float seconds) override;

    /// Registers the entries of the developer's menu, which this build never shows.
    void debugInit();

private:
    GameManager m_game;
};
