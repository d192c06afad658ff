// The hub that every screen goes through: the current mode, the frame and the root's bars. The records, the screen
// stack, the tutorial's progress and its course, the footer's hold and the login session are parts of their own, which
// it holds; a file that needs one of them includes that part's header and calls it through its accessor, such as
// `playerRecords()`. The one-line forwards below keep the manager's own names for what the parts do. Each group below
// names the file that holds it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Game/DebugSwitches.h"
#include "Game/FooterHold.h"
#include "Game/LoginSession.h"
#include "Game/Mode.h"
#include "Game/ModeMusic.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/RunningGame.h"
#include "Game/ScreenStack.h"
#include "Game/Story/StoryEnd.h"
#include "Game/TutorialCourse.h"
#include "Game/TutorialState.h"
#include "System/EngineNames.h"
#include "System/ScreenHost.h"

class News;

class GameManager : private ScreenHost, private ModeSwitch {
public:
    GameManager();
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Set-up and frame: GameManager.cpp

    void init(Node& root);
    void Setting();
    void update();
    /// The root layout, "MainScene.csb".
    Node& root() const { return *m_root; }

    static bool isDBLoading();

    /// Suspends and resumes the audio.
    void pause();
    void resume();
    /// Freezes the game from the next frame on, and thaws it.
    void stop() override { m_stopRequested = true; }
    void restart();

    bool getBackKeyReleasedRequest() const { return m_backKeyRequested; }
    void setBackKeyReleasedRequest(bool requested) { m_backKeyRequested = requested; }
    bool getBackKeyReleased() const { return m_backKeyReleased; }
    void setBackKeyReleased(bool released) { m_backKeyReleased = released; }
    int getCurrentCharaLine() const { return m_currentCharaLine; }
    void setCurrentCharaLine(int line) { m_currentCharaLine = line; }

    // Modes and the root's layers: GameManagerScreens.cpp

    void changeMode(Mode mode) override;
    Mode getMode() const override { return m_mode; }
    // The footer's hold: FooterHold.h, which these forward to.
    void holdFooter(Node& page, std::function<bool()> busy) { m_footer.holdFooter(page, std::move(busy)); }
    bool isFooterWaiting() const { return m_footer.isFooterWaiting(); }
    /// Handed from a home banner to the screen that it opens; -1 at other times.
    int getHomeChangeValue() const { return m_homeChangeValue; }
    void setHomeChangeValue(int value) { m_homeChangeValue = value; }

    void addLoadingFigure(Node& parent, const std::string& name, int masterId) override;
    void setWall(bool shown);
    void pointParticle(Vec2 position);

    // The pages, popups and bars: ScreenStack.h. These forward to it; screens are opened there, through
    // `screens().openPage`, `openDialog` and `openFading`.

    void setPopupFooter(Node& page) { m_screens.setPopupFooter(page); }
    void setPopup(Node& popup, bool fade, bool gray) override { m_screens.setPopup(popup, fade, gray); }
    void setBattle(Node& battle) { m_screens.setBattle(battle); }
    void removeBattleNode(Node& battle) { m_screens.removeBattleNode(battle); }
    void removeNode(Node& node) override { m_screens.removeNode(node); }
    void uiReset() { m_screens.uiReset(); }
    bool isNoPopup() const { return m_screens.isNoPopup(); }
    void setHeaderEnable(bool shown) { m_screens.setHeaderEnable(shown); }
    void setFooterEnable(bool shown) { m_screens.setFooterEnable(shown); }
    void setBlock(bool blocked) { m_screens.setBlock(blocked); }

    // The player's records: Records/PlayerRecords.h. These forward to them.

    bool dataSync(const std::string& answer) { return m_records.dataSync(answer); }
    bool dataSync(const Json& answer) { return m_records.dataSync(answer); }
    UserData& getUserData() { return m_records.getUserData(); }
    const PlayerRecords::CharaMap& getCharaMap() const { return m_records.getCharaMap(); }
    const PlayerRecords::GoodsMap& getGoodsMap() const { return m_records.getGoodsMap(); }
    const PlayerRecords::PresentMap& getPresentMap() const { return m_records.getPresentMap(); }
    const PlayerRecords::StageMap& getStageMap() const { return m_records.getStageMap(); }
    UserCharaData getCharaData(const std::string& objectId) const { return m_records.getCharaData(objectId); }
    UserGoodsData getGoods(const std::string& objectId) const { return m_records.getGoods(objectId); }
    bool isMainOta(const std::string& objectId) const { return m_records.isMainOta(objectId); }
    bool isNewGoods(int masterId) const { return m_records.isNewGoods(masterId); }
    UserDeckData& getDeck() { return m_records.getDeck(); }
    int getCurrentDeck() const { return m_records.getCurrentDeck(); }
    void setCurrentDeck(int deck) { m_records.setCurrentDeck(deck); }
    void addDeck(int deck, const std::string& objectId) { m_records.addDeck(deck, objectId); }
    const PlayerRecords::FriendList& getFriendList() const { return m_records.getFriendList(); }
    const PlayerRecords::FriendList& getFriendAgreeList() const { return m_records.getFriendAgreeList(); }
    const PlayerRecords::FriendList& getFriendAgreeWaitList() const { return m_records.getFriendAgreeWaitList(); }
    const PlayerRecords::FriendList& getFriendBlockList() const { return m_records.getFriendBlockList(); }
    void movePvpLoseCount() { m_records.movePvpLoseCount(); }

    // Login: LoginSession.h, which these forward to, and GameManagerLogin.cpp

    /// Signs up on a new device and logs in on any other, then goes home or on with the tutorial.
    void login() { m_session.login(); }
    void loginStart();
    int getPvpNowRank() const { return m_session.getPvpNowRank(); }
    static int getPvpNowRankCheck() { return LoginSession::getPvpNowRankCheck(); }
    bool getPvpChange() { return m_session.getPvpChange(); }

    // Energy, absence, bonuses and news: GameManagerBonus.cpp

    void energy_update();
    void setBackgroundTimeInit();
    void setBackgroundTime();
    int getSecondsAway() const { return m_secondsAway; }
    /// Offers today's bonuses unless they were claimed.
    void loginBonusCheck();
    void startNews(Callback onClose, bool fade);
    int getGachaNum(int gachaId) const;
    void useGachaNum(int gachaId);

    // The tutorial: TutorialState.h and TutorialCourse.h, which these forward to

    int getTutorial() const { return m_tutorial.getTutorial(); }
    void setTutorial(int step) { m_tutorial.setTutorial(step); }
    void addTutorial() { m_tutorial.addTutorial(); }
    int getSubTutorial() const { return m_tutorial.getSubTutorial(); }
    void addSubTutorial() { m_tutorial.addSubTutorial(); }
    /// Shows what belongs to the current step.
    void tutorialMain() { m_course.tutorialMain(); }
    void tutorialMove(int step, int subStep, bool main) { m_tutorial.tutorialMove(step, subStep, main); }
    bool getTutorialEtc(int number) const { return m_tutorial.getTutorialEtc(number); }
    void startTutorialEtc(int number) { m_tutorial.startTutorialEtc(number); }
    void endTutorialEtc(int number) { m_tutorial.endTutorialEtc(number); }
    bool isTutorialTraning() { return m_tutorial.isTutorialTraning(); }
    void startTutorialTraning() { m_tutorial.startTutorialTraning(); }
    void closeTutorialTraning() { m_tutorial.closeTutorialTraning(); }
    void endTutorialTraning() { m_tutorial.endTutorialTraning(); }
    void setFocus(Node& holder, int number) { m_tutorial.setFocus(holder, number); }
    void nonFocus(Node& holder, int number) { m_tutorial.nonFocus(holder, number); }
    void setFocus(int number) { m_tutorial.setFocus(number); }
    void nonFocus(int number) { m_tutorial.nonFocus(number); }
    void setFocusTap(Node& holder, int number, Callback action) {
        m_tutorial.setFocusTap(holder, number, std::move(action));
    }

private:
    void wireRootButtons();
    void handleBackKey();
    void stopCheck();
    void placeTutorialButton(Node& overlay, Node& button);
    void menuUpdate();
    void wireFooter();
    void footerTap(Mode mode);
    bool footerHeld() const;
    void footerWaitUpdate();
    void modeChangeMain();
    void loginAfter();

    Ref<Node> m_root;
    Ref<News> m_news;
    ScreenStack m_screens;
    /// The footer's help line by page name.
    std::map<std::string, std::string> m_helpTexts;
    /// The page on top when the replay button's spot was last looked for, and the spot it marks, if any.
    Weak<Node> m_replaySpotPage;
    Weak<Node> m_replaySpot;

    Mode m_mode = Mode::None;
    Mode m_previousMode = Mode::None;
    FooterHold m_footer;
    bool m_firstHome = true;
    int m_homeChangeValue = -1;

    bool m_stopRequested = false;
    bool m_stopped = false;
    bool m_backKeyRequested = false;
    bool m_backKeyReleased = false;
    int m_currentCharaLine = 0;

    PlayerRecords m_records;

    LoginSession m_session{m_records};
    bool m_absencePending = true;
    int m_secondsAway = 0;

    TutorialState m_tutorial{m_records};
    TutorialCourse m_course{m_tutorial, m_screens, *this};

    ModeMusic m_music{m_session};
    DebugSwitches m_debug;

    /// Last, so that the table is filled once every part is made and emptied before any is gone.
    InstalledGame m_installed{
        {this, &m_records, &m_screens, &m_tutorial, &m_course, &m_footer, &m_session, &m_music, &m_debug, this}};
};

/// `game().changeMode(Mode::Home)`. The manager lives as long as the root scene.
GameManager& game();
