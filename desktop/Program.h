// The desktop program from start to end: profile, settings, server, window and game.
#pragma once

#include <string>

#include "desktop/Runtime.h"

namespace desktop {

struct ProgramOptions {
    std::string profileDir;  ///< without one, "soul-capsule" in the user's data folder
    std::string serverUrl;   ///< without one, the settings file's, or else a server inside the process
    Extent size;             ///< without one, what fits the display
    bool allowHttp = false;
};

/// Returns when the player has quit; false, with the reason in `error`, when the game could not start.
bool runProgram(const ProgramOptions& options, ApplicationFactory application, std::string& error);

}  // namespace desktop
