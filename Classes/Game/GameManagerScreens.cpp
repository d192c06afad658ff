#include "Game/Actors/LoadChara.h"
#include "Game/Collection/CharaStrengthSelect.h"
#include "Game/Collection/Ota.h"
#include "Game/Gacha/GachaTop.h"
#include "Game/GameManager.h"
#include "Game/Home/Home.h"
#include "Game/Menu/MenuList.h"
#include "Game/Stage/StageModeSelect.h"
#include "Game/Title.h"
#include "System/AdUtils.h"
#include "System/UserDefaultCache.h"
#include "System/WideLayout.h"
#include "engine/scene/Particles.h"

namespace {

struct FooterButton {
    Mode mode;
    const char* path;
    /// Names its two pictures, "ota_ui_footericon_<icon>1.png" and the highlighted "...2.png".
    const char* icon;
};

constexpr FooterButton kFooterButtons[] = {
    {Mode::Home, "footer/menu_0", "home"},   {Mode::Stage, "footer/menu_1", "otakatsu"},
    {Mode::Ota, "footer/menu_2", "ota"},     {Mode::Traning, "footer/menu_3", "battle"},
    {Mode::Gacha, "footer/menu_4", "gacha"}, {Mode::Menu, "footer/menu_5", "menu"},
};

void setFooterIcon(Node& root, Mode mode, bool highlighted) {
    for (const FooterButton& button : kFooterButtons) {
        if (button.mode != mode) continue;
        root.at<Button>(button.path).setTexture(sret("ota_ui_footericon_%s%d.png", button.icon, highlighted ? 2 : 1));
    }
}

}  // namespace

void GameManager::wireFooter() {
    for (const FooterButton& button : kFooterButtons) {
        onTap(passThrough(m_root->at<Button>(button.path)), Se::Footer,
              [this, mode = button.mode] { footerTap(mode); });
    }
}

// The tab of the mode one is in does nothing, held or not. One that waits for a step is lit meanwhile.
void GameManager::footerTap(Mode mode) {
    if (mode == m_mode) return;
    if (!footerHeld()) return changeMode(mode);
    if (m_footer.isFooterWaiting()) setFooterIcon(*m_root, m_footer.waiting(), false);
    m_footer.wait(mode);
    setFooterIcon(*m_root, mode, true);
}

bool GameManager::footerHeld() const {
    return m_footer.isHeld(m_screens.topPage());
}

// Once a frame, outside the page's own callbacks, since the change of mode frees the page. The story or dialog that
// a step ends with is part of it too.
void GameManager::footerWaitUpdate() {
    if (!m_footer.isFooterWaiting() || footerHeld() || !isNoPopup()) return;
    // A page that went another way, or was covered, takes the tap with it.
    const bool holderOnTop = m_footer.isHolder(m_screens.topPage());
    const Mode mode = m_footer.takeWaiting();
    if (holderOnTop) return changeMode(mode);
    if (mode != m_mode) setFooterIcon(*m_root, mode, false);
}

void GameManager::changeMode(Mode mode) {
    if (mode == m_mode) return;
    m_previousMode = std::exchange(m_mode, mode);
    localStore().setIntegerForKey("mode", static_cast<int>(mode));
    m_music.setTune(mode == Mode::None    ? ModeMusic::Tune::None
                    : mode == Mode::Title ? ModeMusic::Tune::Title
                                          : ModeMusic::Tune::Main);
    m_music.play();

    if (m_previousMode == Mode::Title) setWall(is_iPad());
    setFooterIcon(*m_root, m_previousMode, false);
    m_screens.pages().removeAllChildren();
    // The training lesson's overlay does not follow the player into other modes.
    if (m_tutorial.isTutorialFinished()) closeTutorialTraning();
    // Before the screen is built, because building it may switch the mode once more.
    setFooterIcon(*m_root, mode, true);
    modeChangeMain();
}

void GameManager::modeChangeMain() {
    const auto showBars = [this](bool header, bool footer) {
        setHeaderEnable(header);
        setFooterEnable(footer);
    };
    switch (m_mode) {
        case Mode::Tutorial: tutorialMain(); break;
        case Mode::Title:
            showBars(false, false);
            AdUtils::sendAdjustEvent("GAMEPLAY");
            setWall(false);
            m_screens.openPage<Title>("title").Setting();
            break;
        case Mode::Home:
            showBars(true, true);
            m_screens.openPage<Home>("ホーム").Setting(std::exchange(m_firstHome, false));
            break;
        case Mode::Stage:
            showBars(true, true);
            m_screens.openPage<StageModeSelect>("ヲタ活").Setting();
            break;
        case Mode::Ota:
            showBars(true, true);
            m_screens.openPage<Ota>("ヲタ").Setting();
            break;
        case Mode::Traning:
            showBars(false, true);
            m_screens.openPage<CharaStrengthSelect>("育成").Setting();
            break;
        case Mode::Gacha:
            showBars(true, true);
            m_screens.openPage<GachaTop>("ガチャ").Setting();
            break;
        case Mode::Menu:
            showBars(true, true);
            m_screens.openPage<MenuList>("メニュー").Setting();
            break;
        case Mode::FooterOnly: m_root->at<Button>("footer/menu_4").setTexture("button4_on.png"); break;
        case Mode::Empty:
        case Mode::None: break;
    }
}

void GameManager::addLoadingFigure(Node& parent, const std::string& name, int masterId) {
    parent.add(create<LoadChara>(), name).Setting(masterId, false, 0);
}

void GameManager::setWall(bool shown) {
    for (const char* wall : {"left_wall", "right_wall", "wall_bg"}) m_root->at(wall).setVisible(shown);
}

void GameManager::pointParticle(Vec2 position) {
    auto& stars = m_root->at("tap").add(create<engine::Particles>("star.plist"));
    stars.setRemoveWhenFinished(true);
    stars.setAdditive(true);
    stars.setPosition(position);
}
