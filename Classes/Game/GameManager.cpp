#include "Game/GameManager.h"

#include <algorithm>

#include "Game/Battle/Battle.h"
#include "Game/HeaderBar.h"
#include "Game/Story/Story.h"
#include "System/AdUtils.h"
#include "System/AlertViewManager.h"
#include "System/AudioManager.h"
#include "System/DBManager.h"
#include "System/Effects.h"
#include "System/HostBridges.h"
#include "System/News.h"
#include "System/UserDefaultCache.h"
#include "System/WorldPosition.h"
#include "anim/Packs.h"
#include "engine/render/Picture.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kFrameCycle = 61;

void askToQuit() {
    const auto onAnswer = [](AlertViewManager::ButtonType button) {
        if (button == AlertViewManager::ButtonType::First) engine::Director::instance().quit();
    };
    AlertViewManager::getInstance()->showAlertView("アプリを終了しますか？", "", onAnswer,
                                                   AlertViewManager::ButtonCount::Two, "はい", "いいえ");
}

}  // namespace

GameManager::GameManager() {
    s_instance = this;
    ScreenHost::setInstance(this);
}

GameManager::~GameManager() {
    ScreenHost::setInstance(nullptr);
    s_instance = nullptr;
}

void GameManager::init(Node& root) {
    m_root = root;
    m_pages = root.at("main");
    m_popups = root.at("popup");
    // A step out of range, however it came into the store, must not leave the course with nothing to show.
    m_tutorialStep = std::clamp<int>(localStore().getIntegerForKey("tutorial"), kTutorialName, kTutorialFinished);

    Story::register_func();
    Battle::register_func();
    AudioManager::getInstance()->init();
    AudioManager::getInstance()->loadBank("sound.ckb");
}

void GameManager::Setting() {
    GoogleAnalyticsTracker::sendScreen("GameManager::Setting");
    AdUtils::sendAdjustEvent("GAMEPLAY");

    m_firstHome = true;
    m_news = create<News>();
    m_root->at("white").setVisible(false);
    changeMode(Mode::Title);
    loopAnimeStart(m_root->at("bg"));
    wireRootButtons();
    wireFooter();
    engine::loadFrameSheet("battle.plist");
}

void GameManager::wireRootButtons() {
    passThrough(m_root->at<Widget>("tap")).onTouch([this](Widget& layer, const Touch& touch) {
        if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
            pointParticle(layer.parent()->fromWorld(touch.position));
        }
    });
    onTap(passThrough(tutorialOverlay().at<Button>("tutorial_button")), Se::Button, [this] { storyTutorialReStart(); });
}

void GameManager::update() {
    m_pendingRemoval.clear();
    if (std::exchange(m_absencePending, false)) setBackgroundTime();
    showTopPageOnly();
    handleBackKey();
    stopCheck();
    if (isNoPopup()) {
        m_root->at("popup_bg").setVisible(false);
        m_popups->setVisible(false);
    }
    if (m_stopped) return;

    ++m_frameTotal;
    m_frameCounter = (m_frameCounter + 1) % kFrameCycle;
    if (m_loggedIn) energy_update();
    if (Node& overlay = tutorialOverlay(); overlay.isVisible()) {
        Node& button = overlay.at("tutorial_button");
        button.setVisible(hasTutorialReplay());
        if (button.isVisible()) placeTutorialButton(overlay, button);
    }
    AudioManager::getInstance()->update();
    menuUpdate();
}

void GameManager::showTopPageOnly() {
    const auto& pages = m_pages->children();
    for (const Ref<Node>& page : pages) page->setVisible(page == pages.back());
}

// The replay button stands at the top page's own spot for it, if the page marks one, and else at the overlay's.
void GameManager::placeTutorialButton(Node& overlay, Node& button) const {
    constexpr const char* kSpot = "tutorial_replay";
    const auto& pages = m_pages->children();
    const Node* spot = pages.empty() ? nullptr : pages.back()->findBeneath(kSpot);
    button.setPosition(spot ? overlay.fromWorld(worldPosition(*spot)) : overlay.at(kSpot).position());
}

void GameManager::handleBackKey() {
    m_backKeyReleased = std::exchange(m_backKeyRequested, false);
    if (m_backKeyReleased && isNoPopup()) askToQuit();
}

void GameManager::menuUpdate() {
    headerUpdate(m_root->at("header"), *m_pages, "");

    Node& footer = m_root->at("footer");
    if (!footer.isVisible() || m_pages->children().empty()) return;
    const std::string& line = m_helpTexts[m_pages->children().back()->name()];
    auto& help = footer.at<Text>("help");
    if (help.string() == line) return;
    help.setString(line);
    footer.stopAllActions();
    playTimeline(footer, "Footer.csb", "start", Loop::Yes);
}

void GameManager::stopCheck() {
    if (!std::exchange(m_stopRequested, false)) return;
    m_stopped = true;
    pause();
    m_root->unscheduleUpdate();
    stopNowSound();
}

void GameManager::restart() {
    if (!m_stopped) return;
    m_stopped = m_stopRequested = false;
    resume();
    m_root->scheduleUpdate();
    playNowSound();
}

void GameManager::pause() {
    AudioManager::getInstance()->suspned();
}

void GameManager::resume() {
    AudioManager::getInstance()->resume();
}

bool GameManager::isDBLoading() {
    const DBManager* db = DBManager::getInstance();
    return db && db->isDBLoading();
}

void GameManager::setAnimeSpeed(bool fast) {
    m_fastAnimation = fast;
    anim::setFast(fast);
    AudioManager::getInstance()->changePlaySimpleSpeed();
}

void GameManager::setForceAnime(bool forced) {
    localStore().setBoolForKey("forceAnime", forced);
}

void GameManager::setForceStage(bool forced) {
    localStore().setBoolForKey("forceStage", forced);
}
