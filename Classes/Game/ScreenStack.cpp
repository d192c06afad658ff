/*
 * Sorts screens into the root's page and popup layers and settles which of them show. Opening and
 * removing change the tree at once, while the next update frees the removed nodes and shows
 * covered dialogs again. m_covered pairs each hidden dialog with the one opened over it, and both
 * setBackdropVisible and uncoverDialogs consult it before they show a popup. attach must come
 * first, since the layers are used without a null check.
 */
#include "Game/ScreenStack.h"

#include <algorithm>

#include "System/PopIn.h"
#include "engine/scene/Director.h"

void ScreenStack::attach(Node& root) {
    m_root = root;
    m_pages = root.at("main");
    m_popups = root.at("popup");
}

void ScreenStack::update() {
    m_pendingRemoval.clear();
    uncoverDialogs();
    const auto& pages = m_pages->children();
    // With no pages the loop body never runs, so back() is not called on an empty list.
    for (const Ref<Node>& page : pages) page->setVisible(page == pages.back());
    if (isNoPopup()) {
        m_root->at("popup_bg").setVisible(false);
        m_popups->setVisible(false);
    }
}

Node* ScreenStack::topPage() const {
    const auto& pages = m_pages->children();
    return pages.empty() ? nullptr : pages.back().get();
}

void ScreenStack::setPopupFooter(Node& page) {
    m_pages->add(page);
}

void ScreenStack::setPopup(Node& popup, bool fade, bool gray) {
    // A dialog shown again, as the news is, counts once.
    std::erase_if(m_dialogs, [&popup](const Weak<Node>& dialog) { return !dialog || dialog.get() == &popup; });
    const bool isDialog = !fade && gray;
    if (isDialog && !m_popups->children().empty()) {
        Node& below = *m_popups->children().back();
        const bool belowIsDialog =
            std::ranges::any_of(m_dialogs, [&below](const Weak<Node>& dialog) { return dialog.get() == &below; });
        // A hidden dialog still counts if it is covered: when B over A closes and C opens before
        // the next update, A is invisible, yet it must be paired with C or it would show beneath
        // it.
        if (belowIsDialog && &below != &popup && (below.isVisible() || isCovered(below))) {
            below.setVisible(false);
            m_covered.push_back({popup, below});
        }
    }
    if (isDialog) m_dialogs.emplace_back(popup);
    popIn(*m_popups, popup, fade, gray);
    m_popups->setVisible(true);
}

bool ScreenStack::isCovered(const Node& popup) const {
    return std::ranges::any_of(m_covered, [&popup](const Covered& covered) { return covered.below.get() == &popup; });
}

// Once the dialog above is gone from the layer, the one it covered shows again, unless a battle over it hides it
// meanwhile: the battle's end shows it then.
void ScreenStack::uncoverDialogs() {
    const auto& popups = m_popups->children();
    const auto battle = std::ranges::find(popups, m_battle.get(), &Ref<Node>::get);
    // Gathered first and shown after the erase, so that isCovered sees only the pairs that remain.
    std::vector<Weak<Node>> uncovered;
    std::erase_if(m_covered, [&](const Covered& covered) {
        const Node* above = covered.above.get();
        if (above && above->parent() == m_popups.get()) return false;
        uncovered.push_back(covered.below);
        return true;
    });
    for (const Weak<Node>& dialog : uncovered) {
        Node* below = dialog.get();
        if (!below || isCovered(*below)) continue;
        // Children that come before the battle in the list lie under it.
        const bool underBattle =
            battle != popups.end() && std::ranges::find(popups.begin(), battle, below, &Ref<Node>::get) != battle;
        if (!underBattle) below->setVisible(true);
    }
}

void ScreenStack::setBattle(Node& battle) {
    m_battle = battle;
    // Hidden before the battle joins the layer, or the battle would be hidden with the rest.
    setBackdropVisible(false);
    setPopup(battle, true, true);
}

void ScreenStack::removeBattleNode(Node& battle) {
    removeNode(battle);
    setBackdropVisible(true);
}

void ScreenStack::setBackdropVisible(bool visible) {
    for (const Ref<Node>& popup : m_popups->children()) popup->setVisible(visible && !isCovered(*popup));
    for (const char* layer : {"bg", "particle", "main"}) m_root->at(layer).setVisible(visible);
}

void ScreenStack::removeNode(Node& node) {
    // This reference keeps the node alive until the next update, so a method of the node may call
    // this and still return.
    m_pendingRemoval.emplace_back(node);
    node.removeFromParent();
}

void ScreenStack::uiReset() {
    m_popups->removeAllChildren();
}

void ScreenStack::closeAllScreens() {
    uiReset();
    m_pages->removeAllChildren();
    // Frees at once what would otherwise wait for the next update.
    m_pendingRemoval.clear();
    engine::drainAutoreleasePool();
}

void ScreenStack::setHeaderEnable(bool shown) {
    m_root->at("header").setVisible(shown);
}

void ScreenStack::setFooterEnable(bool shown) {
    m_root->at("footer").setVisible(shown);
}

void ScreenStack::setBlock(bool blocked) {
    m_root->at("block").setVisible(blocked);
}
