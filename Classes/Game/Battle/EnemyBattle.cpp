/*
 * Adapts a battle to a team from "spot_enemy", which supplies the opponent's stock, its AI type
 * and, if asked for, a further condition that ends the battle.
 */
#include "Game/Battle/EnemyBattle.h"

#include "System/MasterData.h"

void EnemyBattle::Setting(const BattleData& record, int spotEnemyId, Foes foes, bool teamCondition) {
    m_spotEnemyId = spotEnemyId;
    m_foes = foes;
    m_teamCondition = teamCondition;
    if (teamCondition) m_cond_text = winConditionText(enemyTeam());
    Battle::Setting(record);
}

const Row& EnemyBattle::enemyTeam() const {
    return masterRow("spot_enemy", m_spotEnemyId);
}

void EnemyBattle::gameDataCreate() {
    m_senkou = kPlayer;
    push([this] { placeMembers(m_foes); });
    // The qualified name calls the base directly; an unqualified one would come back here and push
    // again without end.
    push([this] { Battle::gameDataCreate(); });
}

void EnemyBattle::stockCardDataCreate(int side) {
    if (side == kPlayer) return Battle::stockCardDataCreate(side);
    m_stock[side] = teamCards(side);
    shuffle(side);
}

void EnemyBattle::changeMode(BattleMode mode) {
    // The base goes first, so that isHandState judges the new mode.
    Battle::changeMode(mode);
    if (isHandState(kOpponent)) turn_ai(kOpponent, AiType{convertInteger(enemyTeam(), "ai_type")});
}

bool EnemyBattle::resultCheck() {
    // The team's condition is looked at only when the base finds no result.
    return Battle::resultCheck() ||
           (m_teamCondition && resultClearCheck(ClearType{convertInteger(enemyTeam(), "clear_type")},
                                                convertInteger(enemyTeam(), "clear_param")));
}
