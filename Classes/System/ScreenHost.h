// What the screens of this folder need of the game that shows them. The game implements it and registers itself at
// start, so that this folder never depends on the game.
#pragma once

#include <string>

#include "System/EngineNames.h"
#include "System/PopupHost.h"

class ScreenHost : public PopupHost {
public:
    /// Null while no game is running.
    static ScreenHost* getInstance() { return s_instance; }
    static void setInstance(ScreenHost* host) { s_instance = host; }

    /// Freezes the game from the next frame on.
    virtual void stop() = 0;
    /// Adds the running silhouette of the loading overlays to `parent`, as the character `masterId`.
    virtual void addLoadingFigure(Node& parent, const std::string& name, int masterId) = 0;

protected:
    ~ScreenHost() = default;

private:
    static inline ScreenHost* s_instance = nullptr;
};

/// `screenHost().openDialog<Popup>()`. Stops the program, with a message, while no game is running.
ScreenHost& screenHost();
