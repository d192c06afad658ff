// The training screen, which raises one character turn by turn. A step is chosen, played in the room, applied and told
// in the message window; then events are settled and the turn moves on. Each group below names its source file.
#pragma once

#include <string>
#include <vector>

#include "Game/Training/TraningEvent.h"
#include "Game/Training/TraningGrowth.h"
#include "Game/Training/TraningMessages.h"
#include "Game/Training/TraningParam.h"
#include "Game/Training/TraningRoom.h"
#include "System/Screen.h"

class Traning : public Screen {
public:
    ~Traning() override;

    /// Call it once the screen is shown.
    void Setting(const std::string& charaId);
    void update(float seconds) override;

    /// In fast mode a step runs without taps.
    static bool isFast();
    static void setFast(bool fast);

    int getMonth() const;
    int getWeek() const;
    TraningChara& getChara() const { return m_room.chara(); }
    void setReturnEvent(TouchHandler handler) { at<Widget>("return_button").onTouch(std::move(handler)); }
    void charaChange() { changeMode(TraningMode::Choice); }
    /// Rolls for an injury, whose event comes with the next turn. No step calls it at present.
    void kegaCheck();

private:
    /// A node of the room's layout, "TraningHead.csb".
    template <class T = Node>
    T& part(std::string_view path) const {
        return m_line->at<T>(path);
    }
    Node& gainBadge(int param) const { return part(sret("traning_param/param_%d/up", param)); }
    Widget& menuButton(int slot) const;
    /// A fresh copy of the character's record.
    UserCharaData record() const;
    TraningGrowth growth() { return {record(), m_messages}; }

    // Set-up and buttons: Traning.cpp

    void createUI();
    void wireHome();
    void wirePowerUp();
    void wireChoice();
    void wireStep();
    void traningSelect(int slot, bool force);
    void showMenuCaption();
    void setCaption(const std::string& caption);
    void hideGainBadges();

    // The screens that it opens: TraningSideScreens.cpp

    void openAbilityUp();
    void openMenuLevelUp();
    void openOutings();
    void openEventList();
    void openCards();
    void openGoods();
    void goodsUseConfirm(const std::string& objectId, Node& goodsList);
    TraningResultCallback resultReceiver(std::string caption, int stepId);
    void eventUICreate(EventNews news, int eventId, Callback onEnd);

    // Modes and footer panels: TraningModes.cpp

    void changeMode(TraningMode mode);
    void modeSelect();
    void enterHome();
    void enterChoice();
    void enterReady();
    void showUnderWay();
    void goHome();
    void charaPosReset();
    void showHeaderButtons(bool shown);
    void changeMenu(const std::string& animation, Callback onEnd = {});
    void changeMenuMain();

    // One step, from its start to its last message: TraningStep.cpp

    void decide();
    void leaveStep();
    void traningForce(const std::string& caption, int stepId);
    void traningForceNonPush(const std::string& caption, int stepId);
    void setStep(const std::string& caption, int stepId);
    void fadeLocked(Callback whileDark, Callback onEnd = {});
    RoomScene scene() const;
    void traningMainInit();
    void tapExec();
    void traningMainExec();
    void traningAnimeEnd();
    void charaUpdate();
    void goodsUpdate();
    void goodsUse();
    void onStepSuccess();
    void onStepCancelled();
    void traningExec();
    void tapExecAfter();
    void showGains();
    void onGainAnimeEnd();
    void startMessages();
    void writeMessage();
    void advanceMessages();
    /// Shows the arrow under the last line; a tap after a moment ends the messages.
    void showLastPage();
    void autoFunc();

    // Events and the change of turn: TraningTurn.cpp

    void allTurnEnd();
    void announceCleared(int eventId);
    void announceFailed(int eventId);
    void announceAfterStory(EventNews news, int eventId, int storyId, Callback onEnd);
    void eventResult(int eventId, int choice, const Callback& next);
    void eventFailed();
    void turnMove();
    void eventEndCheck(const Callback& next);
    void eventStoryEnd(int eventId, int choice, const Callback& next);
    void returnFromStep();

    // What every frame refreshes: TraningDisplay.cpp

    void updateHeader(const UserCharaData& chara);
    void updateEnergy(int energy);
    void updateCounters(const UserCharaData& chara);
    void updateMenus(const UserCharaData& chara);
    void updateHomePanel(const UserCharaData& chara);

    Ref<Node> m_line;
    TraningRoom m_room;
    TraningMessages m_messages;
    TraningParam m_param;

    /// The result of the step in progress, and the mode that the screen goes back to after it.
    TraningResultData m_data;
    TraningMode m_returnMode = TraningMode::None;
    /// The step in progress uses up a turn.
    bool m_turnAdvance = false;
    /// An outing or an event has handed back `m_data`, and the step that applies it has not yet done so.
    bool m_resultDue = false;
    /// From the room's first move until the turn has moved and the room is back in its mode: the footer waits.
    bool m_stepUnderWay = false;
    /// The object id of the goods in use.
    std::string m_useGoods;
    /// Every line has been read: the next tap ends the step.
    bool m_messagesDone = false;

    /// The events still to be announced, last first.
    std::vector<int> m_clearEvents;
    std::vector<int> m_failedEvents;
    bool m_injured = false;
};
