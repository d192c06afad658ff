/*
 * Runs a stage battle from its start to its result screen. start puts the battle up and Setting
 * chooses its field, music and boss placement from the master rows. When the battle is decided,
 * Result sends a loss straight on, while a win goes through spotResult, which rolls the drops,
 * reports them and waits for the answer. Either answer leads to ResultMain, where m_rewarded
 * decides whether the winnings are shown. For a first win, reportFirstWin works out what has been
 * opened and leaves that report to the closing of the result screen.
 */
#include "Game/Battle/Spot.h"

#include <algorithm>

#include "Game/Battle/BattlePopup.h"
#include "Game/Battle/SpotResult.h"
#include "Game/GameManager.h"
#include "Game/Request.h"
#include "System/AdUtils.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/Random.h"
#include "System/UserDefaultCache.h"

namespace {

/// The formation of a boss, whatever the size of its team.
constexpr int kBossFormation = 0;
/// A boss is tall, so it steps forward to a lower place.
constexpr float kBossStepDown = 100;

/// Each id drops by the percent at its place in the other list; one without a percent never does.
std::vector<int> rollDrops(const Row& team, const char* idColumn, const char* percentColumn) {
    // The lists are paired by position, and each pair is rolled on its own, so one win can drop
    // several ids or none. With ids 11 and 12 and percents 100 and 25, the weights are 100 to 0
    // for id 11 and 25 to 75 for id 12; index 0 means that it drops.
    const std::vector<int> ids = convertIntegerList(team, idColumn);
    const std::vector<int> percents = convertIntegerList(team, percentColumn);
    std::vector<int> dropped;
    for (std::size_t i = 0; i < std::min(ids.size(), percents.size()); ++i) {
        const auto percent = static_cast<float>(percents[i]);
        if (Random::getRandomCheatNum({percent, 100 - percent}) == 0) dropped.push_back(ids[i]);
    }
    return dropped;
}

bool isLast(const std::vector<int>& ids, int id) {
    return !ids.empty() && ids.back() == id;
}

// Gives -1 for the last id, for an id that isn't in the list and for an empty list. In {4, 5, 6},
// 5 is two places from the end and gives 6, while 6 is one place from it and gives -1.
int following(const std::vector<int>& ids, int id) {
    const auto found = std::ranges::find(ids, id);
    return ids.end() - found > 1 ? found[1] : -1;
}

}  // namespace

Spot& Spot::start(const StageData& stage, const BattleData& record) {
    auto& battle = create<Spot>();
    // The battle is registered with the game before Setting runs, and the header and footer are
    // off by then. Result::endResult turns both on again.
    game().setBattle(battle);
    game().setHeaderEnable(false);
    game().setFooterEnable(false);
    battle.setName("スポット");
    battle.Setting(stage, record, game().getUserData());
    return battle;
}

void Spot::Setting(const StageData& stage, const BattleData& record, const UserData& user) {
    m_stage = stage;
    m_user = user;
    AdUtils::sendAdjustEvent("SPOT_BATTLE");
    // The calls below that use bossRank read the enemy team, so they have to follow this one,
    // which names the team.
    EnemyBattle::Setting(record, stage.spotEnemy, Foes::Enemies);

    setField(convertInteger(masterRow("spot", stage.spot), "img_id"));
    playMusic();
    if (bossRank() == 1 || bossRank() == 2) m_front_pos[kOpponent].y -= kBossStepDown;
    update(0);
}

// 0 is an ordinary team. Any rank above 0 takes the boss formation, but only ranks 1 and 2 have a
// step forward and music of their own.
int Spot::bossRank() const {
    return convertInteger(enemyTeam(), "boss");
}

// The spot's own music comes before the boss music, and selectBgm is left for ordinary teams in a
// spot that names none.
void Spot::playMusic() {
    const std::string& music = convertString(masterRow("spot", m_stage.spot), "music");
    if (!music.empty()) return playBattleMusic(music);
    if (bossRank() == 1) return playBattleMusic("boss_battle.mp3");
    if (bossRank() == 2) return playBattleMusic("boss_battle2.mp3");
    selectBgm();
}

bool Spot::isAutoBattle() const {
    // The saved setting outlives a battle, so it is tested together with `cleared`: switched on
    // elsewhere, it has no effect on a team that hasn't been beaten.
    return m_stage.cleared && localStore().getBoolForKey(kAutoBattleKey);
}

int Spot::getCharaPosType(int side) const {
    return side == kOpponent && bossRank() > 0 ? kBossFormation : Battle::getCharaPosType(side);
}

void Spot::gameDataCreate() {
    EnemyBattle::gameDataCreate();
    gameLog("Spot::gameDataCreate");
}

int Spot::getCoin() const {
    return convertInteger(enemyTeam(), "coin");
}

void Spot::getNextParam(int& exp, int& level) const {
    // Starts from the current record, not from m_user. With 80 experience, a gain of 50 and a
    // level that costs 100, the result is the next level with 30 in it.
    exp = game().getUserData().userExp + convertInteger(enemyTeam(), "exp");
    level = game().getUserData().userLevel;
    spendExperience(exp, level);
}

void Spot::Result(bool win) {
    if (!win) return nextStep(BattleMode::Result);
    // The first win sets m_win and sends the report; a further call finds it set and does nothing,
    // so the win isn't reported twice.
    if (!std::exchange(m_win, true)) spotResult();
}

void Spot::spotResult() {
    // The rolls are kept in m_stage because the report and the result screen must both use the
    // same ones.
    m_stage.e_d = rollDrops(enemyTeam(), "e_d", "e_dp");
    m_stage.e_c = rollDrops(enemyTeam(), "e_c", "e_cp");
    int exp = 0;
    int level = 0;
    getNextParam(exp, level);

    RequestJson report;
    report.add("coin", getCoin())
        .add("level", level)
        .add("exp", exp)
        .add("enemax", convertInteger(masterRow("user", level - 1), "energy_max"))
        .add("stage", m_stage.stage)
        .add("spot", m_stage.spot)
        .add("enemy", m_stage.spotEnemy)
        .add("is_clear", m_stage.cleared ? 1 : 0)
        .addList(m_stage.e_d)
        .addList(m_stage.e_c, "cd");

    const auto granted = [this](const Json&) {
        // This is the only place that sets m_rewarded. If the request fails, the battle still
        // reaches its result, with m_win true and m_rewarded false.
        m_rewarded = true;
        raiseParameters();
        nextStep(BattleMode::Result);
    };
    nextStep(BattleMode::Waiting);
    sendScript(*this, "spot_result.js", battleDataSaveDB(report), granted,
               [this](int) { nextStep(BattleMode::Result); });
}

void Spot::raiseParameters() const {
    // The leading colons are needed because the method Spot::Result hides the class of that name;
    // the same goes for spotResult.
    const ::Result::Params gains = ::Result::paramsOf(enemyTeam());
    for (const std::string& objectId : game().getDeck().decks[game().getCurrentDeck()]) {
        const auto owned = game().getCharaMap().find(objectId);
        if (owned == game().getCharaMap().end()) continue;
        UserCharaData chara = owned->second;
        for (int i = 0; i < UserCharaData::kParamCount; ++i) chara.setParam(i, chara.getParam(i) + gains[i]);
    }
}

void Spot::ResultMain() {
    auto& screen = game().openFading<::spotResult>("リザルト");
    screen.setStage(m_stage);
    AdUtils::sendAdjustEvent(m_win ? "SPOT_BATTLE_WIN" : "SPOT_BATTLE_LOSE");
    const std::string& name = convertString(enemyTeam(), "name");
    const std::string info = m_win ? sret("%sに勝利した!", name) : sret("%sに敗北した。", name);

    if (m_rewarded) {
        // m_user is the record from before the battle: the screen adds the gains itself as it
        // counts.
        screen.Setting(m_user, info, convertInteger(enemyTeam(), "exp"), getCoin(), m_stage.e_d, m_stage.e_c, true);
        if (!m_stage.cleared) reportFirstWin(screen);
    } else {
        // A loss, or a win that never reached the server.
        screen.Setting(m_user, info, 0, 0, {}, {}, m_win);
        // spotResult::Setting has just put the team's gains in, whatever the outcome, so they are
        // cleared after it.
        screen.setParamTargets({});
    }
    m_remove_request = true;
}

// Three cases, from small to large. With teams {4, 5, 6}, beating 4 reports 5 as the next enemy.
// Beating 6 reports the next spot of the stage or, in the stage's last spot, the next stage. In
// that last case only the stage is marked as cleared, so its story follows and not the spot's.
void Spot::reportFirstWin(::spotResult& screen) const {
    const auto reportOnClose = [&](StageOpened kind, int value) {
        // Without a report the end action stays empty, and the screen just closes.
        if (m_report) screen.setEndAction(std::bind_front(m_report, kind, value));
    };
    const std::vector<int> teams = convertIntegerList(masterRow("spot", m_stage.spot), "spot_enemy_id");
    const Row& stage = masterRow("stage", m_stage.stage);
    const std::vector<int> spots = convertIntegerList(stage, "spot_id");

    if (!isLast(teams, m_stage.spotEnemy)) {
        reportOnClose(StageOpened::NextEnemy, following(teams, m_stage.spotEnemy));
    } else if (!isLast(spots, m_stage.spot)) {
        screen.setSpotCleared();
        reportOnClose(StageOpened::NextSpot, following(spots, m_stage.spot));
    } else {
        AdUtils::sendAdjustEvent(sret("QUEST_%d", m_stage.stage));
        screen.setStageCleared();
        reportOnClose(StageOpened::NextStage, convertInteger(stage, "next_open"));
    }
}
