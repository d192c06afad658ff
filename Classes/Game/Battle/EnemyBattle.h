// A battle against one of the enemy teams of "spot_enemy", played by the computer. The player moves first.
// The stage, outing and tutorial battles start from here.
#pragma once

#include "Game/Battle/Battle.h"
#include "System/MasterRow.h"

class EnemyBattle : public Battle {
public:
    bool isEnemy() const override { return true; }

protected:
    /// Takes the team's win condition, unless `teamCondition` is false, and sets the battle up. `record` holds both
    /// teams already. Without the team's condition the battle has the default text and ends by HP alone.
    void Setting(const BattleData& record, int spotEnemyId, Foes foes, bool teamCondition = true);
    const Row& enemyTeam() const;

    void gameDataCreate() override;
    void stockCardDataCreate(int side) override;
    /// Lets the computer choose whenever the opponent's hand phase begins.
    void changeMode(BattleMode mode) override;
    /// HP first, then the team's turn limit.
    bool resultCheck() override;

private:
    int m_spotEnemyId = kNone;
    Foes m_foes = Foes::Enemies;
    bool m_teamCondition = true;
};
