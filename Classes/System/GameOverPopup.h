// A popup that freezes the game beneath it. No screen opens it at present.
#pragma once

#include <string>

#include "System/EngineNames.h"

class GameOverPopup : public Layer {
public:
    void Setting();
    /// It has no figure to animate.
    void setAnime(const std::string& /*name*/, int /*loops*/) {}
    void playEndCallback() {}
};
