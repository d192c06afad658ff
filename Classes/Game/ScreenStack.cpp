#include "Game/ScreenStack.h"

#include "System/PopIn.h"
#include "engine/scene/Director.h"

void ScreenStack::attach(Node& root) {
    m_root = root;
    m_pages = root.at("main");
    m_popups = root.at("popup");
}

void ScreenStack::update() {
    m_pendingRemoval.clear();
    const auto& pages = m_pages->children();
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
    popIn(*m_popups, popup, fade, gray);
    m_popups->setVisible(true);
}

void ScreenStack::setBattle(Node& battle) {
    setBackdropVisible(false);
    setPopup(battle, true, true);
}

void ScreenStack::removeBattleNode(Node& battle) {
    removeNode(battle);
    setBackdropVisible(true);
}

void ScreenStack::setBackdropVisible(bool visible) {
    for (const Ref<Node>& popup : m_popups->children()) popup->setVisible(visible);
    for (const char* layer : {"bg", "particle", "main"}) m_root->at(layer).setVisible(visible);
}

void ScreenStack::removeNode(Node& node) {
    m_pendingRemoval.emplace_back(node);
    node.removeFromParent();
}

void ScreenStack::uiReset() {
    m_popups->removeAllChildren();
}

void ScreenStack::closeAllScreens() {
    uiReset();
    m_pages->removeAllChildren();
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
