// The card battle against another player. Each device runs its own copy, as the mirror image of the other's, and
// only the decisions travel. The computer plays the other side when nobody came, or when the opponent was lost.
#pragma once

#include "Game/Battle/Battle.h"
#include "Game/Records/UserData.h"
#include "Game/Records/UserFriendData.h"
#include "Game/Versus/NetworkLogic.h"

class PvPBattle : public Battle {
public:
    void Setting(PvpMode mode, const BattleData& record, const UserFriendData& opponent, const UserData& user,
                 bool playerEnemy);
    void update(float seconds) override;

    void battleForceEnd() override;
    void Result(bool win) override;

    /// The computer takes over the opponent's side.
    void enablePlayerEnemy();
    /// Both end the battle as a win, unless it was lost already. A connection that failed on this device wins nothing,
    /// unless this copy had won before.
    void onOpponentSurrender();
    void onOpponentDisconnect(bool ownConnection);

protected:
    void gameDataCreate() override;
    void changeMode(BattleMode mode) override;
    bool resultCheck() override;
    void ResultMain() override;

    void cardDecideAfter() override;
    void cardDeleteDecideAfter() override;
    void turnendAfter() override;

    /// Whether the side is in its hand phase with all that came before played out.
    bool awaitsDecision(int side) const;

private:
    void send(NetEvent event, const realtime::Hashtable& content = {}) const;
    void netUpdate();
    /// False for a decision that the rules do not allow.
    bool playOpponentDecision(int value);
    void updateTurnTimer(float seconds);
    void pvpResult(bool win);
    void saveHistory() const;

    PvpMode m_pvpMode = PvpMode::Free;
    /// The player as they were before the battle.
    UserData m_userData;
    UserFriendData m_opponent;
    /// The computer plays the opponent's side, and nothing is sent or read.
    bool m_playerEnemy = false;
    int m_historyIndex = 0;

    bool m_surrendered = false;
    /// The rules have decided the battle, on this device's copy, and how.
    bool m_finished = false;
    bool m_wonOnThisCopy = false;
    /// Result has acted.
    bool m_counted = false;

    /// The seconds that the player has left, for all hand phases together.
    int m_turnTimer = 200;
    float m_timerAccumulator = 0;
};
