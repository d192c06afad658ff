// The screens of the root layout: the pages between header and footer, of which only the top one shows, the popups
// above them, where `openDialog` and `openFading` show theirs, and the bars and the block that a screen may show or
// hide. A screen that is removed is freed in the next update, so that it may remove itself.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "System/EngineNames.h"
#include "System/PopupHost.h"

class ScreenStack final : public PopupHost {
public:
    /// Takes its layers from the root layout, "MainScene.csb".
    void attach(Node& root);
    /// Frees what was removed since the last frame, shows the top page only and the dialogs that nothing covers any
    /// longer, and hides the popup layer once empty.
    void update();

    /// The root layout, which a shake moves as a whole.
    Node& root() const { return *m_root; }
    Node& pages() const { return *m_pages; }
    /// Null while there is no page.
    Node* topPage() const;

    /// Stacks a page between header and footer. Its name is the header's title.
    void setPopupFooter(Node& page);
    /// `screens().openPage<Profile>("プロフィール").Setting()`
    template <class Page>
    Page& openPage(std::string name) {
        Page& page = create<Page>();
        page.setName(std::move(name));
        setPopupFooter(page);
        return page;
    }
    /// A dialog opened over another one hides it until it is gone, so that only one shows at a time.
    void setPopup(Node& popup, bool fade, bool gray) override;
    /// A battle hides everything else until it is removed.
    void setBattle(Node& battle);
    void removeBattleNode(Node& battle);
    void removeNode(Node& node) override;
    /// Removes every popup.
    void uiReset();
    bool isNoPopup() const { return m_popups->children().empty(); }
    /// Removes every page and popup, so that they are gone before the game manager is.
    void closeAllScreens();

    /// The bars above and below the pages.
    void setHeaderEnable(bool shown);
    void setFooterEnable(bool shown);
    /// While blocked, no touch reaches any screen.
    void setBlock(bool blocked);

private:
    /// A dialog that another one opened over, hidden until that one is gone.
    struct Covered {
        Weak<Node> above;
        Weak<Node> below;
    };

    void setBackdropVisible(bool visible);
    bool isCovered(const Node& popup) const;
    void uncoverDialogs();

    Ref<Node> m_root;
    Ref<Node> m_pages;
    Ref<Node> m_popups;
    std::vector<Ref<Node>> m_pendingRemoval;
    /// The popups that bounced in over a grey backing, as dialogs do.
    std::vector<Weak<Node>> m_dialogs;
    std::vector<Covered> m_covered;
    /// The battle shown last, which hides the popups below it while it lasts.
    Weak<Node> m_battle;
};

/// The running game's screens. They live as long as the game manager.
ScreenStack& screens();
