// Where dialogs and overlays are shown and taken away. The game's screen stack is one, and the game, through
// `ScreenHost`, hands its screens on to it.
#pragma once

#include <string>
#include <utility>

#include "System/EngineNames.h"

class PopupHost {
public:
    /// Shows a popup above the pages, faded or bounced in, over a grey backing or not.
    virtual void setPopup(Node& popup, bool fade, bool gray) = 0;
    /// Takes the node out of the scene at once and frees it in the next update.
    virtual void removeNode(Node& node) = 0;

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
    ~PopupHost() = default;
};
