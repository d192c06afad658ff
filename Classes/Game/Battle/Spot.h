// The battle against one enemy team of a stage. A win rolls the drops and is reported to the server.
#pragma once

#include "Game/Battle/EnemyBattle.h"
#include "Game/Records/UserData.h"
#include "Game/Stage/StageData.h"

class spotResult;

class Spot : public EnemyBattle {
public:
    /// Shows a new stage battle in place of everything else, header and footer included.
    static Spot& start(const StageData& stage, const BattleData& record);

    void Setting(const StageData& stage, const BattleData& record, const UserData& user);
    /// Called when the result screen of a first win closes. Set it after Setting.
    void setEndReport(StageReport report) { m_report = std::move(report); }

    /// Only a team that was beaten before can be left to the computer.
    bool isAutoBattleUI() const override { return m_stage.cleared; }
    bool isAutoBattle() const override;
    int getCharaPosType(int side) const override;
    void Result(bool win) override;

    int getCoin() const;
    /// The player's level after a win, and the experience left over within it.
    void getNextParam(int& exp, int& level) const;

protected:
    void gameDataCreate() override;
    void ResultMain() override;

private:
    int bossRank() const;
    void playMusic();
    void spotResult();
    void raiseParameters() const;
    void reportFirstWin(::spotResult& screen) const;

    StageData m_stage;
    /// The player as they were before the battle.
    UserData m_user;
    StageReport m_report;
    /// The server has granted the win.
    bool m_rewarded = false;
};
