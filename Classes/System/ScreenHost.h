// What the screens of this folder need of the game that shows them. The game implements it and registers itself at
// start, so that this folder never depends on the game.
#pragma once

#include <string>
#include <utility>

#include "System/EngineNames.h"

class ScreenHost {
public:
    /// Null while no game is running.
    static ScreenHost* getInstance() { return s_instance; }
    static void setInstance(ScreenHost* host) { s_instance = host; }

    /// Shows a popup above the pages, faded or bounced in, over a grey backing or not.
    virtual void setPopup(Node& popup, bool fade, bool gray) = 0;
    /// Takes the node out of the scene at once and frees it in the next update.
    virtual void removeNode(Node& node) = 0;
    /// Freezes the game from the next frame on.
    virtual void stop() = 0;
    /// Adds the running silhouette of the loading overlays to `parent`, as the character `masterId`.
    virtual void addLoadingFigure(Node& parent, const std::string& name, int masterId) = 0;

    /// Bounces in over a grey backing.
    template <class Dialog>
    Dialog& openDialog() {
        Dialog& dialog = create<Dialog>();
        setPopup(dialog, false, true);
        return dialog;
    }
    /// Fades in over a grey backing.
    template <class Overlay>
    Overlay& openFading(std::string name = {}) {
        Overlay& overlay = create<Overlay>();
        overlay.setName(std::move(name));
        setPopup(overlay, true, true);
        return overlay;
    }

protected:
    ~ScreenHost() = default;

private:
    static inline ScreenHost* s_instance = nullptr;
};

/// `screenHost().openDialog<Popup>()`
inline ScreenHost& screenHost() {
    return *ScreenHost::getInstance();
}
