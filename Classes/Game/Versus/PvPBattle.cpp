#include "Game/Versus/PvPBattle.h"

#include <algorithm>

#include "Game/Records/PlayerRecords.h"
#include "Game/Records/UserBattleHistoryData.h"
#include "Game/Request.h"
#include "Game/ScreenStack.h"
#include "Game/Versus/PvpResult.h"
#include "Game/Versus/Ranks.h"
#include "System/Effects.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/Random.h"

namespace {

constexpr int kShortestHandSeconds = 15;
constexpr float kBlinkSeconds = 2;
constexpr int kComputerThinking = 6001;

RequestJson rankWinReport(const Standing& standing, const UserFriendData& opponent) {
    const Reward reward = standing.rankedUp ? rankReward(standing.rank) : Reward{};
    RequestJson report;
    report.addQuoted("win", standing.wins).addQuoted("lose", standing.losses).addQuoted("rank", standing.rank);
    report.add("e_userId", opponent.objectId);
    report.addQuoted("coin", reward.kind == Reward::Kind::Coins ? reward.num : 0);
    report.addQuoted("free_point", reward.kind == Reward::Kind::Stones ? reward.num : 0);
    if (reward.kind == Reward::Kind::Goods) report.addList(std::vector{reward.value});
    return report;
}

/// A battle can end while its menu or one of its questions is open.
void closePopupsAbove(Node& battle) {
    while (&*battle.parent()->children().back() != &battle) screens().removeNode(*battle.parent()->children().back());
}

}  // namespace

void PvPBattle::Setting(PvpMode mode, const BattleData& record, const UserFriendData& opponent, const UserData& user,
                        bool playerEnemy) {
    m_pvpMode = mode;
    m_userData = user;
    m_opponent = opponent;
    m_playerEnemy = playerEnemy;
    if (mode == PvpMode::Rank) m_cond_text = winConditionText(seasonRules());
    Battle::Setting(record);

    at("pvp").setVisible(true);
    setFadeAnimeStart(at("pvp/enemy"), kBlinkSeconds);
    selectBgm();
    // Against a person, the outcome stays on screen until the room has ended.
    m_tap_result_ok = playerEnemy;

    // Written as a loss at once, so that quitting the game erases nothing.
    m_historyIndex = userBattleHistoryDataNowIndex(static_cast<int>(mode));
    saveHistory();
    nextUserBattleHistoryDataNowIndex(static_cast<int>(mode));
    if (mode == PvpMode::Rank) playerRecords().movePvpLoseCount();
}

void PvPBattle::saveHistory() const {
    const UserBattleHistoryData entry{.objectId = m_opponent.objectId,
                                      .name = m_opponent.name,
                                      .comment = m_opponent.comment,
                                      .rank = m_opponent.rank,
                                      .mode = static_cast<int>(m_pvpMode),
                                      .charaIds = m_chara_id[kOpponent],
                                      .win = m_win};
    entry.save(m_historyIndex);
}

void PvPBattle::gameDataCreate() {
    gameLog("PvPBattle::gameDataCreate");
    if (m_playerEnemy) {
        m_senkou = Random::getRandom(kOpponent, kPlayer);
    } else {
        m_senkou = network().isHost() ? kPlayer : kOpponent;
    }
    push([this] { placeMembers(Foes::Charas); });
    push([this] {
        dumpLog();
        Battle::gameDataCreate();
    });
}

void PvPBattle::update(float seconds) {
    Battle::update(seconds);
    if (!m_playerEnemy && !m_counted) netUpdate();
    updateTurnTimer(seconds);
    at("pvp/enemy").setVisible(isHandState(kOpponent));
}

bool PvPBattle::awaitsDecision(int side) const {
    return isHandState(side) && !m_decided[side] && !m_cmd_stop && m_cmd_now.empty() && m_cmd_next.empty();
}

// One decision at a time: this device may be far behind the other, and each decision builds on the one before.
void PvPBattle::netUpdate() {
    std::deque<int>& queue = network().handQueue;
    if (queue.empty() || !(isOver() || awaitsDecision(kOpponent))) return;
    const int value = queue.front();
    queue.pop_front();
    debugPrint(sret("rec data network hand data %d", value));

    if (!isOver()) {
        if (!playOpponentDecision(value)) network().rejectOpponent();
    } else if (value == kHandGameEnd) {
        network().endRoom(guarded([this] { m_tap_result_ok = true; }));
    }
}

bool PvPBattle::playOpponentDecision(int value) {
    // The end of an honest opponent's game follows from a decision, which this copy would have played by now.
    if (value == kHandGameEnd) return false;
    if (value == kHandTurnEnd) {
        passTurn(kOpponent);
        return true;
    }
    const int slot = value % kHandDiscard;
    const bool discards = value >= kHandDiscard;
    const bool canDiscard = !m_hand[kOpponent][slot].empty() && getCost(kOpponent) >= kDiscardCost;
    if (!(discards ? canDiscard : cardUseCheck(kOpponent, slot))) return false;
    m_select[kOpponent] = slot;
    discards ? cardDeleteDecide(kOpponent) : cardDecide(kOpponent);
    return true;
}

void PvPBattle::updateTurnTimer(float seconds) {
    Node& clock = at("pvp/wait_time");
    if (isHandState(kPlayer) && !clock.isVisible()) {
        m_timerAccumulator = 0;
        m_turnTimer = std::max(m_turnTimer, kShortestHandSeconds);
    } else if (isHandState(kPlayer) && m_turnTimer > 0 && (m_timerAccumulator += seconds) > 1) {
        m_timerAccumulator = 0;
        --m_turnTimer;
    }
    // A card played at the last moment still counts.
    if (m_turnTimer == 0 && awaitsDecision(kPlayer)) {
        debugPrint("force_turn_end");
        turnend();
    }
    clock.setVisible(isHandState(kPlayer));
    clock.at<Text>("time").setString(std::to_string(m_turnTimer));
}

void PvPBattle::changeMode(BattleMode mode) {
    // A battle that the opponent left may still have had steps under way.
    if (m_counted && mode != BattleMode::Waiting && mode != BattleMode::Result) return;
    Battle::changeMode(mode);
    stopAction(kComputerThinking);
    if (!m_playerEnemy || !isHandState(kOpponent)) return;
    const auto decide = [this] { turn_ai(kOpponent, AiType::Create); };
    after(static_cast<float>(Random::getRandom(5, 1)), decide, kComputerThinking);
}

void PvPBattle::enablePlayerEnemy() {
    debugPrint("enablePlayerEnemy");
    m_playerEnemy = true;
    m_tap_result_ok = true;
    changeMode(getState());
}

void PvPBattle::send(NetEvent event, const realtime::Hashtable& content) const {
    if (!m_playerEnemy) network().sendEvent(event, content);
}

void PvPBattle::cardDecideAfter() {
    send(NetEvent::CardUsed, {{"hand_data", m_select[kPlayer]}});
}

void PvPBattle::cardDeleteDecideAfter() {
    send(NetEvent::CardDiscarded, {{"hand_data", m_select[kPlayer] + kHandDiscard}});
}

void PvPBattle::turnendAfter() {
    send(NetEvent::TurnEnd);
}

void PvPBattle::battleForceEnd() {
    if (m_finished || m_counted || std::exchange(m_surrendered, true)) return;
    send(NetEvent::Surrender);
    Battle::battleForceEnd();
}

bool PvPBattle::resultCheck() {
    // The opponent has been told of a surrender, so a blow that was still under way wins nothing.
    if (m_surrendered) return endCheck();
    const auto seasonDecides = [this] {
        const auto type = static_cast<ClearType>(convertInteger(seasonRules(), "clear_type"));
        return resultClearCheck(type, convertInteger(seasonRules(), "clear_param"));
    };
    if (Battle::resultCheck()) {
        // As the base decides: the player is tested first.
        m_wonOnThisCopy = m_hp_now[kPlayer] != 0;
        m_finished = true;
    } else if (m_pvpMode == PvpMode::Rank && seasonDecides()) {
        m_wonOnThisCopy = static_cast<ClearType>(convertInteger(seasonRules(), "clear_type")) == ClearType::Survive;
        m_finished = true;
    }
    if (m_finished) send(NetEvent::GameEnd);
    return m_finished;
}

void PvPBattle::onOpponentSurrender() {
    Result(!m_surrendered);
}

// A battle that this copy has decided keeps its result, whichever line fails afterwards: each device decides for
// itself. One still under way is lost with the player's own line, so that pulling the cable wins nothing.
void PvPBattle::onOpponentDisconnect(bool ownConnection) {
    if (m_finished) return Result(m_wonOnThisCopy);
    Result(!ownConnection && !m_surrendered && getState() != BattleMode::Lose);
}

void PvPBattle::Result(bool win) {
    if (std::exchange(m_counted, true)) return;
    m_win = win;
    pvpResult(win);
}

// A loss was counted when the battle started.
void PvPBattle::pvpResult(bool win) {
    if (m_pvpMode == PvpMode::Rank && win) {
        playerRecords().takeBackPvpLose();
        const Standing standing = standingAfterWin(playerRecords().getUserData());
        playerRecords().reportPvpWin(standing.rank, standing.wins, standing.losses);
        const auto goOn = guarded([this] { nextStep(BattleMode::Result); });
        nextStep(BattleMode::Waiting);
        // The answer is merged whatever the screen shows by then. One given up leaves the report to be settled by
        // the next answer.
        const auto reported = [goOn](const Json&) {
            playerRecords().forgetPvpReport();
            goOn();
        };
        return sendScript("pvp_result.js", battleDataSaveDB(rankWinReport(standing, m_opponent)), reported,
                          [goOn](int) { goOn(); });
    }
    nextStep(BattleMode::Result);
}

void PvPBattle::ResultMain() {
    saveHistory();
    closePopupsAbove(*this);
    const std::string info = m_win ? sret("%sに勝利した!", m_opponent.name) : sret("%sに敗北した。", m_opponent.name);
    screens()
        .openFading<PvpResult>("リザルト")
        .Setting(info, m_pvpMode, m_userData.userRank, playerRecords().getUserData(), m_win);
    m_remove_request = true;
}
