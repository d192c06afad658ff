// The hub that every screen goes through: the current mode, the pages and popups, the player's records, the tutorial
// and the story starts. Each group below names the source file that holds it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Game/Records/UserCharaData.h"
#include "Game/Records/UserData.h"
#include "Game/Records/UserDeckData.h"
#include "Game/Records/UserFriendData.h"
#include "Game/Records/UserGoodsData.h"
#include "Game/Records/UserPresentData.h"
#include "Game/Records/UserStageData.h"
#include "System/EngineNames.h"
#include "System/ScreenHost.h"

class News;

enum class Mode {
    None = -1,
    Tutorial = 0,
    Title = 1,
    Home = 2,
    Stage = 3,
    Empty = 4,
    Ota = 5,
    Traning = 6,
    Gacha = 7,
    FooterOnly = 8,
    Menu = 9,
};

/// The steps of the first course, each named after what it shows. They are stored and reported by number.
enum TutorialStep : int {
    kTutorialName = 0,
    kTutorialPrologue = 1,
    kTutorialMeeting = 2,
    kTutorialBattle = 3,
    kTutorialHome = 4,
    kTutorialGacha = 5,
    kTutorialDeck = 6,
    kTutorialTraning = 7,
    kTutorialStage = 8,
    kTutorialFinished = 9,
};

/// Gets the value of the last choice taken in the story, or 0. It may be empty.
using StoryEnd = std::function<void(int choice)>;

class GameManager : public ScreenHost {
public:
    using CharaMap = std::map<std::string, UserCharaData>;
    using GoodsMap = std::map<std::string, UserGoodsData>;
    using PresentMap = std::map<std::string, UserPresentData>;
    using StageMap = std::map<std::string, UserStageData>;
    using FriendList = std::vector<UserFriendData>;

    /// Master ids below this are the hero's forms.
    static constexpr int kMainOtaCount = 5;

    /// Null outside the life of the root scene.
    static GameManager* getInstance() { return s_instance; }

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

    /// Counts 0 to 60, round and round.
    int getFrameCounter() const { return m_frameCounter; }
    int getFrameAllCounter() const { return m_frameTotal; }
    static bool isDBLoading();

    /// Suspends and resumes the audio.
    void pause();
    void resume();
    /// Freezes the game from the next frame on, and thaws it.
    void stop() override { m_stopRequested = true; }
    void restart();

    /// Double speed for sprite animations and their sounds.
    void setAnimeSpeed(bool fast);
    bool getAnimeSpeed() const { return m_fastAnimation; }

    bool getBackKeyReleasedRequest() const { return m_backKeyRequested; }
    void setBackKeyReleasedRequest(bool requested) { m_backKeyRequested = requested; }
    bool getBackKeyReleased() const { return m_backKeyReleased; }
    void setBackKeyReleased(bool released) { m_backKeyReleased = released; }
    int getCurrentCharaLine() const { return m_currentCharaLine; }
    void setCurrentCharaLine(int line) { m_currentCharaLine = line; }
    bool getStageForceClear() const { return m_stageForceClear; }
    void setStageForceClear(bool forced) { m_stageForceClear = forced; }
    /// The debug menu stores these two switches, but this build never obeys them.
    bool isForceAnime() const { return false; }
    bool isForceStage() const { return false; }
    void setForceAnime(bool forced);
    void setForceStage(bool forced);

    // Modes, pages and popups: GameManagerScreens.cpp

    void changeMode(Mode mode);
    Mode getMode() const { return m_mode; }
    /// Handed from a home banner to the screen that it opens; -1 at other times.
    int getHomeChangeValue() const { return m_homeChangeValue; }
    void setHomeChangeValue(int value) { m_homeChangeValue = value; }
    /// The music of the current mode.
    void playNowSound();
    void stopNowSound();

    /// Stacks a page between header and footer. Only the top page is shown, and its name is the header's title.
    void setPopupFooter(Node& page);
    void setPopup(Node& popup, bool fade, bool gray) override;
    /// Like openDialog and openFading, it creates a screen, shows it and returns it:
    /// `game().openPage<Profile>("プロフィール").Setting()`.
    template <class Page>
    Page& openPage(std::string name) {
        Page& page = create<Page>();
        page.setName(std::move(name));
        setPopupFooter(page);
        return page;
    }
    /// A battle hides everything else until it is removed.
    void setBattle(Node& battle);
    void removeBattleNode(Node& battle);
    void removeNode(Node& node) override;
    void addLoadingFigure(Node& parent, const std::string& name, int masterId) override;
    /// Removes every popup.
    void uiReset();
    bool isNoPopup() const { return m_popups->children().empty(); }
    /// Removes every page and popup, so that they are gone before the game manager is.
    void closeAllScreens();

    void setHeaderEnable(bool shown);
    void setFooterEnable(bool shown);
    /// While blocked, no touch reaches any screen.
    void setBlock(bool blocked);
    void setWall(bool shown);
    void pointParticle(Vec2 position);

    // The player's records: GameManagerRecords.cpp

    /// Merges the sections of a server's answer into the records. Always true: a bad answer merges nothing.
    bool dataSync(const std::string& answer);
    bool dataSync(const Json& answer);

    UserData& getUserData() { return m_user; }
    const CharaMap& getCharaMap() const { return m_charas; }
    /// Grows whenever the owned characters change, so that a screen can follow them without comparing them.
    std::uint64_t charaRevision() const { return m_charaRevision; }
    GoodsMap& getGoodsMap() { return m_goods; }
    PresentMap& getPresentMap() { return m_presents; }
    StageMap& getStageMap() { return m_stages; }
    /// An id that is not owned is a fault, and gives a blank record.
    UserCharaData getCharaData(const std::string& objectId) const;
    UserGoodsData getGoods(const std::string& objectId) const;
    bool isMainOta(const std::string& objectId) const;
    /// True until the player has owned one.
    bool isNewChara(int masterId) const { return !getCharaHistory(masterId); }
    bool isNewGoods(int masterId) const { return !getGoodsHistory(masterId); }

    UserDeckData& getDeck() { return m_deck; }
    int getCurrentDeck() const;
    void setCurrentDeck(int deck);
    bool isDeck(const std::string& objectId) const;
    bool isDeck(int deck, const std::string& objectId) const;
    bool isDeckCharaType(int deck, int type) const;
    /// Fills the deck's first empty slot, if it has one, and saves the decks.
    void addDeck(int deck, const std::string& objectId);
    /// Empties a slot without saving.
    void removeDeck(int deck, int slot);

    FriendList& getFriendList() { return m_friends; }
    /// Requests received, and requests sent.
    FriendList& getFriendAgreeList() { return m_friendRequestsReceived; }
    FriendList& getFriendAgreeWaitList() { return m_friendRequestsSent; }
    FriendList& getFriendBlockList() { return m_blockedPlayers; }
    /// A rank battle counts as lost from its start until it is won: the loss is kept on the device, added to what
    /// the server reports, and reaches the server with the next reported win.
    void movePvpLoseCount();
    /// The battle that was counted as lost has been won.
    void takeBackPvpLose();
    /// The server has confirmed a win that reported every loss kept on the device.
    void clearUnreportedPvpLoses();

    // Login: GameManagerLogin.cpp

    /// Signs up on a new device and logs in on any other, then goes home or on with the tutorial.
    void login();
    void loginStart();
    /// The current season's row of "pvp_rank_rule", as found at login.
    int getPvpNowRank() const { return m_season; }
    static int getPvpNowRankCheck();
    /// Finds the season anew, and says whether it is another than at the last login.
    bool getPvpChange();

    // Energy, absence, bonuses and news: GameManagerBonus.cpp

    int getEnergyMax() const;
    void energy_update();
    void setBackgroundTimeInit();
    void setBackgroundTime();
    int getSecondsAway() const { return m_secondsAway; }
    /// Offers today's bonuses unless they were claimed.
    void loginBonusCheck();
    /// The rows of "present_box" that wait for this player, in order.
    std::vector<int> getWaitingPresents() const;
    int getPresentBoxNum() const { return static_cast<int>(getWaitingPresents().size()); }
    void startNews(Callback onClose, bool fade);
    int getGachaNum(int gachaId) const;
    void useGachaNum(int gachaId);

    // The tutorial: GameManagerTutorial.cpp

    int getTutorial() const { return m_tutorialStep; }
    bool isTutorialFinished() const { return m_tutorialStep == kTutorialFinished; }
    void setTutorial(int step);
    void addTutorial();
    /// The progress inside the current step; it is not saved.
    int getSubTutorial() const { return m_tutorialSubStep; }
    void addSubTutorial() { ++m_tutorialSubStep; }
    /// Shows what belongs to the current step.
    void tutorialMain();
    /// Advances the step (`main`) or the sub-step, if the tutorial stands exactly there.
    void tutorialMove(int step, int subStep, bool main);
    bool getTutorialEtc(int number) const;
    void startTutorialEtc(int /*number*/) { m_extraTutorialSubStep = 0; }
    void endTutorialEtc(int number);

    /// Whether the training mode's own tutorial is still to be shown.
    bool isTutorialTraning();
    void startTutorialTraning();
    void closeTutorialTraning();
    void endTutorialTraning();

    /// The root's "tutorial", which holds the highlights of the pages.
    Node& tutorialOverlay() const { return m_root->at("tutorial"); }
    /// Shows and hides the highlight "tutorial_<number>" of `holder`, or of the root's overlay.
    void setFocus(Node& holder, int number);
    void nonFocus(Node& holder, int number);
    void setFocus(int number) { setFocus(tutorialOverlay(), number); }
    void nonFocus(int number) { nonFocus(tutorialOverlay(), number); }
    /// A highlight whose own "tap" area is the button.
    void setFocusTap(Node& holder, int number, Callback action);

    // Story starts: GameManagerStories.cpp

    /// A story that was seen before ends at once, with 0.
    void storyStart(int storyId, StoryEnd onEnd, bool skippable);
    void storyStartForce(int storyId, StoryEnd onEnd, bool skippable, bool showFast);
    void storyTraningStartForce(int storyId, StoryEnd onEnd, bool skippable);
    /// Plays over the screen that it explains; afterwards the overlay's button can replay it.
    void storyTutorialStart(int storyId, StoryEnd onEnd = {}, bool skippable = false);
    void storyTutorialReStart();
    bool hasTutorialReplay() const { return m_tutorialReplayStory != kNoStory; }
    void clearTutorialReplay() { m_tutorialReplayStory = kNoStory; }

private:
    static constexpr int kNoStory = -1;

    void wireRootButtons();
    void handleBackKey();
    void stopCheck();
    void showTopPageOnly();
    void placeTutorialButton(Node& overlay, Node& button) const;
    void menuUpdate();
    void wireFooter();
    void modeChangeMain();
    void setBackdropVisible(bool visible);
    void mergeFriends(const Json& friends);
    void mergeCharas(const Json& charas);
    const UserCharaData* firstMainOta() const;
    void signUp();
    void loginAfter();

    static inline GameManager* s_instance = nullptr;

    Ref<Node> m_root;
    Ref<Node> m_pages;
    Ref<Node> m_popups;
    Ref<News> m_news;
    std::vector<Ref<Node>> m_pendingRemoval;
    /// The footer's help line by page name.
    std::map<std::string, std::string> m_helpTexts;

    Mode m_mode = Mode::None;
    Mode m_previousMode = Mode::None;
    bool m_firstHome = true;
    int m_homeChangeValue = -1;

    int m_frameCounter = 0;
    int m_frameTotal = 0;
    bool m_stopRequested = false;
    bool m_stopped = false;
    bool m_fastAnimation = false;
    bool m_backKeyRequested = false;
    bool m_backKeyReleased = false;
    int m_currentCharaLine = 0;
    bool m_stageForceClear = false;

    UserData m_user;
    UserDeckData m_deck;
    CharaMap m_charas;
    std::uint64_t m_charaRevision = 0;
    GoodsMap m_goods;
    PresentMap m_presents;
    StageMap m_stages;
    FriendList m_friends;
    FriendList m_friendRequestsReceived;
    FriendList m_friendRequestsSent;
    FriendList m_blockedPlayers;

    bool m_loggedIn = false;
    int m_loginTime = 0;
    int m_season = -1;
    bool m_absencePending = true;
    int m_secondsAway = 0;

    int m_tutorialStep = kTutorialName;
    int m_tutorialSubStep = 0;
    int m_extraTutorialSubStep = 0;
    int m_tutorialReplayStory = kNoStory;
};

/// `game().changeMode(Mode::Home)`
inline GameManager& game() {
    return *GameManager::getInstance();
}
