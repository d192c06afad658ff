/*
 * Sets up an outing's battle from the rows of "traning_out" and "spot", asks the server for the
 * goods of a win, and hands the outcome back to the opener. A win waits in BattleMode::Waiting for
 * the reply, while a loss goes straight to the result. The callback given at the start is passed
 * on to the result screen, which calls it as it ends.
 */
#include "Game/Training/TraningBattle.h"

#include "Game/Battle/Teams.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Request.h"
#include "Game/ScreenStack.h"
#include "System/Log.h"
#include "System/MasterData.h"

const Row& outingSpot(int outId) {
    return masterRow("spot", convertInteger(masterRow("traning_out", outId), "spot_id"));
}

void TraningBattle::Setting(const std::string& charaId, int outId, TraningResultCallback onResult) {
    m_outId = outId;
    m_onResult = std::move(onResult);

    const int team = convertInteger(masterRow("traning_out", outId), "spot_enemy_id");
    BattleData record;
    addOwnedMember(record, 0, playerRecords().getCharaData(charaId));
    record.m_ota_type[kPlayer] = playerRecords().getCurrentDeck();
    setEnemyTeam(record, team);
    EnemyBattle::Setting(record, team, Foes::EnemyPictures);

    setField(convertInteger(outingSpot(outId), "img_id"));
    selectBgm();
    update(0);
}

void TraningBattle::gameDataCreate() {
    EnemyBattle::gameDataCreate();
    gameLog("TraningBattle::gameDataCreate");
}

void TraningBattle::Result(bool win) {
    if (!win) return nextStep(BattleMode::Result);
    // std::exchange lets only the first win send the request. A repeated call finds m_win already
    // set and does nothing, so the goods are not asked for twice.
    if (!std::exchange(m_win, true)) traningResult();
}

// m_goodsIds is filled only when the reply arrives. If the request fails, the battle still moves
// on to its result as a win, but with no goods to show or hand back.
void TraningBattle::traningResult() {
    const std::vector<int> goodsIds = convertIntegerList(masterRow("traning_out", m_outId), "e_d");
    const auto granted = [this, goodsIds](const Json&) {
        m_goodsIds = goodsIds;
        nextStep(BattleMode::Result);
    };
    nextStep(BattleMode::Waiting);
    sendScript(*this, "out_result.js", RequestJson().addList(goodsIds), granted,
               [this](int) { nextStep(BattleMode::Result); });
}

void TraningBattle::ResultMain() {
    screens().setFooterEnable(true);
    const std::string& place = convertString(outingSpot(m_outId), "name");
    const std::string info = m_win ? sret("%sで外出成功", place) : sret("%sで外出失敗", place);
    screens().openFading<TraningResult>("リザルト").Setting(info, m_outId, m_goodsIds, m_win, m_onResult);
    m_remove_request = true;
}

void TraningResult::Setting(const std::string& info, int outId, const std::vector<int>& goodsIds, bool win,
                            TraningResultCallback onResult) {
    m_outId = outId;
    m_onResult = std::move(onResult);
    Result::Setting({}, info, 0, 0, goodsIds, {}, win);
    setParamTargets(paramsOf(masterRow("traning_out", outId)));
}

void TraningResult::endResult() {
    screens().setHeaderEnable(false);
    screens().setFooterEnable(true);
    TraningResultData result;
    result.outId = m_outId;
    // A lost outing reports its id and leaves the other fields at their defaults, so the receiver
    // can tell which outing failed without gaining anything from it.
    if (m_win) {
        result.paramDelta = m_paramTargets;
        result.outSuccess = true;
        result.goodsList = m_goodsIds;
    }
    if (m_onResult) m_onResult(result);
    close();
}
