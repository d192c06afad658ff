/*
 * Shows a web page inside a popup layout and keeps the popup transparent until loading has ended.
 * Setting wires the close button, puts a web view where the layout has its "list" node and starts
 * loading; pageEnded then fades the popup in on success and on failure alike. Callbacks must be
 * set after Setting, which clears them.
 */
#include "System/News.h"

#include "System/ScreenHost.h"
#include "engine/ui/WebView.h"
#include "host/Settings.h"

namespace {

std::string fullAddress(const std::string& address) {
    if (address.find("://") != std::string::npos) return address;
    return host::settings().siteAddress + (address.starts_with('/') ? "" : "/") + address;
}

}  // namespace

void News::Setting(const std::string& title, const std::string& layout, const std::string& address) {
    loadMenu(layout);
    m_onClose = m_onLoaded = nullptr;

    onRelease(passThrough(at<Button>("close_button")), Se::Button, [this] {
        // Called through a copy, so that a callback which sets or clears m_onClose doesn't destroy
        // itself while running.
        if (const Callback onClose = m_onClose) onClose();
        close();
    });
    at<Text>("header/text").setString(title);
    setOpacity(0);

    removeChild("page");
    auto& page = add(create<engine::WebView>(), "page");
    page.setAnchor({0, 1});
    page.setSize(at("list").size());
    page.setPosition(at("list").position());
    page.onLoaded(page.guarded([this] { pageEnded(true); }));
    page.onFailed(page.guarded([this] { pageEnded(false); }));
    page.load(fullAddress(address));
}

void News::pageEnded(bool loaded) {
    at("ng").setVisible(!loaded);
    run(act::fadeIn(0.1f));
    if (m_onLoaded) m_onLoaded();
}

News& showWebPage(const std::string& title, const std::string& address) {
    auto& news = screenHost().openDialog<News>();
    news.Setting(title, "News.csb", address);
    return news;
}
