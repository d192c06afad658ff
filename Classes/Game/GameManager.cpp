/*
 * Sets up the root scene and runs the game's frame. init must come first, because Setting and
 * update work on the root that it stores; Setting then shows the title and wires the buttons. Each
 * frame updates the screens and takes up pending requests, ends early if the game is frozen, and
 * otherwise refreshes energy, the replay button, sound and the footer. Stop requests and back key
 * releases are only flags when they come in, and the next frame acts on them.
 */
#include "Game/GameManager.h"

#include "Game/Battle/Battle.h"
#include "Game/HeaderBar.h"
#include "Game/Story/Story.h"
#include "Game/Story/StoryStarts.h"
#include "System/AdUtils.h"
#include "System/AlertViewManager.h"
#include "System/AudioManager.h"
#include "System/DBManager.h"
#include "System/Effects.h"
#include "System/HostBridges.h"
#include "System/News.h"
#include "System/UserDefaultCache.h"
#include "System/WorldPosition.h"
#include "engine/render/Picture.h"
#include "engine/scene/Director.h"

namespace {

void askToQuit() {
    const auto onAnswer = [](AlertViewManager::ButtonType button) {
        if (button == AlertViewManager::ButtonType::First) engine::Director::instance().quit();
    };
    AlertViewManager::getInstance()->showAlertView("アプリを終了しますか？", "", onAnswer,
                                                   AlertViewManager::ButtonCount::Two, "はい", "いいえ");
}

}  // namespace

GameManager::GameManager() {
    m_session.setLoginStart([this] { loginStart(); });
}

// The header only declares News, so the destructor is defined here, where News.h is included.
GameManager::~GameManager() = default;

void GameManager::init(Node& root) {
    m_root = root;
    m_screens.attach(root);
    m_tutorial.attach(root);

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
        // Reacting to moves as well as the first touch makes a drag leave a trail. The position is
        // converted to the coordinates of the tap layer's parent.
        if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
            pointParticle(layer.parent()->fromWorld(touch.position));
        }
    });
    onTap(passThrough(m_tutorial.tutorialOverlay().at<Button>("tutorial_button")), Se::Button,
          [] { storyTutorialReStart(); });
}

void GameManager::update() {
    m_screens.update();
    // The flag starts out true, so this runs on the first frame, and later only if the flag is set
    // again.
    if (std::exchange(m_absencePending, false)) setBackgroundTime();
    handleBackKey();
    stopCheck();
    // Placed after stopCheck, so the frame that takes up a stop request already skips the rest.
    if (m_stopped) return;

    if (m_session.isLoggedIn()) energy_update();
    if (Node& overlay = m_tutorial.tutorialOverlay(); overlay.isVisible()) {
        Node& button = overlay.at("tutorial_button");
        button.setVisible(m_tutorial.hasTutorialReplay());
        if (button.isVisible()) placeTutorialButton(overlay, button);
    }
    AudioManager::getInstance()->update();
    footerWaitUpdate();
    menuUpdate();
}

// The replay button stands at the top page's own spot for it, if the page marks one, and else at the overlay's. The
// page is searched once, when it comes to the top.
void GameManager::placeTutorialButton(Node& overlay, Node& button) {
    constexpr const char* kSpot = "tutorial_replay";
    Node* page = m_screens.topPage();
    // A page without a spot is remembered too: m_replaySpot is then null, and the page is not
    // searched again in each frame.
    if (m_replaySpotPage.get() != page) {
        m_replaySpotPage = page;
        m_replaySpot = page ? page->findBeneath(kSpot) : nullptr;
    }
    const Node* spot = m_replaySpot.get();
    // The spot and the button have different parents, so the position goes through world
    // coordinates into the overlay's own.
    button.setPosition(spot ? overlay.fromWorld(worldPosition(*spot)) : overlay.at(kSpot).position());
}

void GameManager::handleBackKey() {
    // Moves the request into the release flag and clears it, so one press counts as released for
    // one frame only. With a popup open the flag is still set, but the question about quitting is
    // not asked.
    m_backKeyReleased = std::exchange(m_backKeyRequested, false);
    if (m_backKeyReleased && isNoPopup()) askToQuit();
}

void GameManager::menuUpdate() {
    headerUpdate(m_root->at("header"), m_screens.pages(), "");

    Node& footer = m_root->at("footer");
    const Node* page = m_screens.topPage();
    if (!footer.isVisible() || !page) return;
    // A page name with no help line gets an empty one here, which clears the footer's text.
    const std::string& line = m_helpTexts[page->name()];
    auto& help = footer.at<Text>("help");
    // Without this check the footer's animation would start over in every frame.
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
    m_music.stop();
}

void GameManager::restart() {
    // Does nothing unless the freeze has taken effect. Clearing the request as well keeps a second
    // stop() made during the freeze from stopping the game again after the thaw.
    if (!m_stopped) return;
    m_stopped = m_stopRequested = false;
    resume();
    m_root->scheduleUpdate();
    m_music.play();
}

void GameManager::pause() {
    AudioManager::getInstance()->suspned();
}

void GameManager::resume() {
    AudioManager::getInstance()->resume();
}

bool GameManager::isDBLoading() {
    const DBManager* db = DBManager::getInstance();
    // Without a database manager nothing counts as loading.
    return db && db->isDBLoading();
}
