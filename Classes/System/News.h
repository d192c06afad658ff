// The popup that shows a titled page of the game's web site.
#pragma once

#include <string>

#include "System/Screen.h"

class News : public Screen {
public:
    /// `address` is a full address, or a path of the game's own site such as "/news". It forgets both callbacks.
    void Setting(const std::string& title, const std::string& layout, const std::string& address);

    void setCloseCallback(Callback callback) { m_onClose = std::move(callback); }
    /// Called when the page has arrived, or has failed to.
    void setLoadedCallback(Callback callback) { m_onLoaded = std::move(callback); }

private:
    void pageEnded(bool loaded);

    Callback m_onClose;
    Callback m_onLoaded;
};

/// Opens a page over a grey backing.
News& showWebPage(const std::string& title, const std::string& address);
