/*
 * Takes a battle from the button to its start. battleDecide checks the deck, puts the player's
 * team into m_battleData and asks for a room; from then on update polls the network and swaps
 * teams once an opponent is matched. If nobody comes, the network's hook has a computer opponent
 * drawn instead. Both ways meet in startBattle, which needs m_battleData and m_opponent filled.
 * m_exchange ties the steps together: it tells whether a team is expected, whether the own one has
 * left, and whether closing the lobby must cancel the connection.
 */
#include "Game/Versus/PvpRank.h"

#include <algorithm>

#include "Game/Collection/Cells.h"
#include "Game/Collection/CharaDeck.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Records/UserBattleHistoryData.h"
#include "Game/ScreenStack.h"
#include "Game/Versus/Opponents.h"
#include "Game/Versus/PvPBattle.h"
#include "Game/Versus/PvpBattleStatusPopup.h"
#include "Game/Versus/PvpPlayerPopup.h"
#include "Game/Versus/Ranks.h"
#include "System/AdUtils.h"
#include "System/Effects.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/News.h"
#include "engine/ui/ListView.h"

namespace {

constexpr int kHistoryLines = 10;

void showRankHelp() {
    showWebPage("ランクバトルのヘルプ", "/rank_help");
}

int mostMembers(PvpMode mode) {
    return mode == PvpMode::Rank ? convertInteger(seasonRules(), "num_max") : BattleData::kMembers;
}

}  // namespace

PvpRank::~PvpRank() {
    // Nobody would be left to answer the opponent.
    if (m_exchange != Exchange::None && NetworkLogic::getInstance()) network().cancel();
}

void PvpRank::Setting() {
    gameLog("PvpRank::Setting");
    loadMenu(getCsbName());
    loopAnimeStart(at("main/bg"));
    onTap(at<Button>("main/hensei_button"), Se::Button, [] { screens().openPage<CharaDeck>("編成").Setting(); });
    onTap(at<Button>("main/return_button"), Se::Button, [this] { close(); });
    // The derived lobbies load layouts of their own. Widgets looked up with find may be absent
    // there, while those looked up with at() are required in every layout.
    if (auto* help = find<Button>("main/help_button")) onTap(passThrough(*help), Se::Button, showRankHelp);
    if (auto* news = find<Button>("main/news_button")) onTap(passThrough(*news), Se::Button, showRankNews);
    if (auto* battle = find<Button>("main/battle_button")) {
        setMaskFlash(battle->at("mask_data"), kGlintSeconds);
        onTap(*battle, Se::Button, [this] { openBattleStatus(getMenuName(), "", [this] { battleDecide(); }); });
    }
    change();
}

void PvpRank::update(float) {
    netUpdate();
    if (userBattleHistoryRevision() != m_historyRevision) change();
}

int PvpRank::historyEnd() const {
    return userBattleHistoryDataNowIndex(static_cast<int>(getPvpMode()));
}

void PvpRank::change() {
    // The revision is noted on each rebuild; otherwise update would see a difference on every
    // frame and build the list again and again.
    m_historyRevision = userBattleHistoryRevision();
    m_historyIndex = historyEnd();
    const UserData& user = playerRecords().getUserData();
    if (auto* emblem = find<Sprite>("main/rank")) emblem->setTexture(rankPicture(user.userRank));
    if (auto* record = find<Text>("main/rank_text")) record->setString("期間内" + rankRecordText(user));

    auto* list = find<ListView>("main/list");
    if (!list) return;
    list->removeAllItems();
    // Runs from the highest index down, over ten entries at most: an end of 25 gives 24 to 15, and
    // an end of 4 gives 3 to 0. Entries without an objectId are left out and not replaced, so the
    // list can be shorter.
    for (int index = m_historyIndex - 1; index >= std::max(m_historyIndex - kHistoryLines, 0); --index) {
        const UserBattleHistoryData entry = userBattleHistoryDataLoad(static_cast<int>(getPvpMode()), index);
        if (!entry.objectId.empty()) appendHistoryLine(*list, entry);
    }
    at("main/empty").setVisible(list->itemCount() == 0);
}

void PvpRank::appendHistoryLine(ListView& list, const UserBattleHistoryData& entry) {
    Node& line = loadLayout("PvpLine.csb");
    line.setName("line");
    line.at<Text>("name").setString(entry.name);
    line.at<Text>("rank").setString(rankName(entry.rank));
    line.at(entry.win ? "win" : "lose").setVisible(true);
    for (std::size_t place = 0; place < entry.charaIds.size(); ++place) {
        const int charaId = entry.charaIds[place];
        // An empty place is skipped but still counts, so every face keeps its position: a team
        // with only its first and third place filled uses button_0 and button_2.
        if (charaId == UserBattleHistoryData::kNoChara) continue;
        auto& face = line.at<Button>(sret("chara/button_%d", place));
        face.setTexture(sret("chara_%03d.png", charaId));
        passThrough(face).setVisible(true);
        face.at<Sprite>("rare").setTexture(rarityPicture(convertInteger(masterRow("chara", charaId), "rare")));
    }
    onTap(passThrough(line.at<Button>("all_button")), Se::Button,
          [this, opponent = entry.getFriendData()] { showOpponentPopup(opponent); });
    list.appendWrapped(line);
}

void PvpRank::showOpponentPopup(const UserFriendData& opponent) {
    screens().openDialog<PvpPlayerPopup>().Setting(opponent, guarded([this] { change(); }));
}

void PvpRank::openBattleStatus(const std::string& title, const std::string& message, Callback decide) {
    screens().openDialog<PvpBattleStatusPopup>().Setting(getPvpMode() == PvpMode::Rank, title, message,
                                                         guarded(std::move(decide)), guarded([this] { change(); }));
}

// Counts the filled slots, wherever they are in the deck. With a limit of 3, one to three members
// pass, four bring up the notice that names the limit, and an empty deck gets a text of its own.
bool PvpRank::checkDeck() const {
    const UserDeckData::Deck& deck = playerRecords().getDeck().decks[playerRecords().getCurrentDeck()];
    const auto members = std::ranges::count_if(deck, [](const std::string& slot) { return !slot.empty(); });
    const int most = mostMembers(getPvpMode());
    if (members > 0 && members <= most) return true;
    showNotice("出撃確認",
               members == 0 ? "デッキに出撃するヲタが居ません"
                            : sret("最大出撃数が%d人なので\n%d人以下にしてください", most, most),
               {"戻る"});
    return false;
}

void PvpRank::battleDataInit() {
    // Starting from an empty record keeps the teams of an earlier battle out of this one. The
    // caller has to ask for a room straight away, since netUpdate ends an awaited exchange when it
    // finds the network Idle.
    m_battleData = {};
    setDeckTeam(m_battleData, playerRecords().getCurrentDeck());
    m_exchange = Exchange::Awaited;
}

void PvpRank::battleDecide() {
    const PvpMode mode = getPvpMode();
    // Opening hours bind rank battles only, and the deck is not looked at when they are over.
    if ((mode == PvpMode::Rank && !checkRankHours()) || !checkDeck()) return;
    battleDataInit();
    AdUtils::sendAdjustEvent(sret("PVP_BATTLE_%d", mode));
    network().connectRoom(mode, playerRecords().getUserData().userRank, playerRecords().getUserData().objectId);
    network().noOpponentHook = guarded([this] { startCpuBattle(); });
}

// The host sends its team first, and the guest answers.
void PvpRank::netUpdate() {
    NetworkLogic& net = network();
    // Teams that arrive while none is expected are dropped, so that a late one is not taken for
    // the next opponent's.
    if (m_exchange == Exchange::None) return net.battleDataQueue.clear();
    if (net.getState() == NetState::Idle || net.getState() == NetState::Disconnected) return endExchange();
    if (net.getState() != NetState::Matched) return;

    // The host comes through here on every update while it waits, and sendBattleData lets only the
    // first call send.
    if (net.isHost()) sendBattleData();
    if (net.battleDataQueue.empty()) return;
    if (!receiveNetData(net.battleDataQueue.front())) return net.rejectOpponent();
    // This is where the guest's team leaves; for the host, which has already sent, the call does
    // nothing. It must come before startNetBattle, which ends the exchange: a later call would
    // mark it as running again and block the screens.
    sendBattleData();
    startNetBattle();
}

void PvpRank::sendBattleData() {
    // std::exchange returns the previous state, so the first call passes and repeats stop here.
    // The block set below lasts until endExchange.
    if (std::exchange(m_exchange, Exchange::Sent) == Exchange::Sent) return;
    sendNetData();
    screens().setBlock(true);
}

void PvpRank::sendNetData() const {
    network().sendEvent(NetEvent::BattleData, battleDataMessage(m_battleData, playerRecords().getUserData()));
}

// Reads the other team into m_battleData. It is false for a message that yields no sender and, in
// a friend battle, for anyone but the expected friend; m_opponent then keeps its old value.
bool PvpRank::receiveNetData(const realtime::Hashtable& message) {
    const std::optional<UserFriendData> sender = readBattleDataMessage(message, m_battleData);
    if (!sender || (getPvpMode() == PvpMode::Friend && sender->objectId != network().getFriendObjectId())) return false;
    m_opponent = *sender;
    return true;
}

void PvpRank::endExchange() {
    m_exchange = Exchange::None;
    screens().setBlock(false);
}

void PvpRank::startNetBattle() {
    PvPBattle& battle = startBattle(false);
    const bool computerTakesOver = computerTakesOverFrom(getPvpMode());
    // The hooks act on the battle, so they can be set only once it exists, and they are guarded by
    // the battle, not by this lobby.
    network().surrenderHook = battle.guarded([&battle] { battle.onOpponentSurrender(); });
    network().disconnectHook = battle.guarded([&battle, computerTakesOver](bool ownConnection) {
        // The computer plays on only if the mode wants that and the opponent's side dropped out.
        // If this device lost its own connection, the battle is told so in every mode.
        computerTakesOver && !ownConnection ? battle.enablePlayerEnemy() : battle.onOpponentDisconnect(ownConnection);
    });
}

// One drawn row supplies both the team and the identity, so the two match. The computer's team is
// held to the same member limit as the player's.
void PvpRank::netDataCreate() {
    const int row = drawComputerOpponent(playerRecords().getUserData().userRank);
    setComputerTeam(m_battleData, row, mostMembers(getPvpMode()));
    m_opponent = computerOpponent(row);
}

void PvpRank::startCpuBattle() {
    netDataCreate();
    startBattle(true);
}

PvPBattle& PvpRank::startBattle(bool againstComputer) {
    // Ending the exchange lifts the block, and it also keeps the destructor from cancelling the
    // connection that the battle now uses if the lobby closes first.
    endExchange();
    screens().setHeaderEnable(false);
    screens().setFooterEnable(false);
    auto& battle = create<PvPBattle>();
    screens().setBattle(battle);
    battle.setName(getMenuName());
    battle.Setting(getPvpMode(), m_battleData, m_opponent, playerRecords().getUserData(), againstComputer);
    return battle;
}
