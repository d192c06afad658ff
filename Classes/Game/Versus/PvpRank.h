// The lobby of rank battles, and the base of the other two lobbies. It shows the player's record and last opponents,
// asks for a match, exchanges teams with whoever comes, and starts the battle.
#pragma once

#include "Game/Battle/BattleData.h"
#include "Game/Records/UserFriendData.h"
#include "Game/Versus/NetworkLogic.h"
#include "System/Screen.h"

class PvPBattle;
struct UserBattleHistoryData;

class PvpRank : public Screen {
public:
    ~PvpRank() override;

    virtual void Setting();
    virtual std::string getMenuName() const { return "ランクバトル"; }
    void update(float seconds) override;

protected:
    virtual std::string getCsbName() const { return "PvpRank.csb"; }
    virtual PvpMode getPvpMode() const { return PvpMode::Rank; }

    /// Brings the rank panel and the history up to date.
    void change();
    /// The last look at rules and deck; `decide` is its button.
    void openBattleStatus(const std::string& title, const std::string& message, Callback decide);
    /// When the current deck may not fight here it tells the player why, and is false.
    bool checkDeck() const;
    /// Makes the current deck the player's side of a fresh record, and awaits the opponent's side.
    void battleDataInit();

    BattleData m_battleData;

private:
    /// How far the teams of the current connection have travelled.
    enum class Exchange { None, Awaited, Sent };

    int historyEnd() const;
    void appendHistoryLine(ListView& list, const UserBattleHistoryData& entry);
    void showOpponentPopup(const UserFriendData& opponent);
    void battleDecide();

    void netUpdate();
    void sendBattleData();
    void sendNetData() const;
    bool receiveNetData(const realtime::Hashtable& message);
    void endExchange();
    void startNetBattle();
    void netDataCreate();
    void startCpuBattle();
    PvPBattle& startBattle(bool againstComputer);

    UserFriendData m_opponent;
    Exchange m_exchange = Exchange::None;
    /// Where the history ended when its list was built.
    int m_historyIndex = 0;
    int m_historyRevision = 0;
};
