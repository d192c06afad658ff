// A battle against one of the enemy teams of "spot_enemy", played by the computer. The player moves first.
// The stage, outing and tutorial battles start from here.
#pragma once

#include "Game/Battle/Battle.h"
#include "System/MasterRow.h"

class EnemyBattle : public Battle {
public:
    bool isEnemy() const override { return true; }

protected:
    /// Takes the team's win condition and sets the battle up. `record` holds both teams already.
    void Setting(const BattleData& record, int spotEnemyId, Foes foes);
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
};
