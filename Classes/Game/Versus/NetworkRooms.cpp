// How NetworkLogic finds or creates its room, and gives up waiting in it.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Game/LoginSession.h"
#include "Game/Versus/NetworkLogic.h"
#include "System/AdUtils.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/Random.h"
#include "realtime/Client.h"

namespace {

// Tag shared by startComputerTimer and stopComputerTimer, so that the pending delay can be found
// and stopped.
constexpr int kComputerTimer = 2;

// A free battle asks one game-wide constant, a rank battle the rule row of the player's current
// rank. A friend battle gives false, so its creator waits for the friend without a time limit from
// here.
bool computerStandsIn(PvpMode mode) {
    if (mode == PvpMode::Free) return gameConstant("player_enemy") != 0;
    return mode == PvpMode::Rank &&
           convertInteger(masterRow("pvp_rank_rule", loginSession().getPvpNowRank()), "enemy_user");
}

}  // namespace

// The same table describes a new room and filters the random join, so a change here moves both
// sides of the search together. Ranks 4 and 5 both send r = true, while rank 3 sends false.
realtime::Hashtable NetworkLogic::getHashOption() const {
    realtime::Hashtable properties{{"m", static_cast<int>(m_pvpMode)}};
    if (m_pvpMode == PvpMode::Rank) properties["r"] = isUpperRank(m_userRank);
    return properties;
}

realtime::RoomOptions NetworkLogic::roomOptions() const {
    // A friend room stays invisible because the friend reaches it by its name.
    realtime::RoomOptions options{.visible = m_pvpMode != PvpMode::Friend,
                                  .maxPlayers = 2,
                                  .properties = getHashOption(),
                                  .emptyRoomTtl = 500,
                                  .playerTtl = 3000};
    // Listing follows from the table itself, so a key added in getHashOption needs no second entry
    // here.
    for (const auto& [name, value] : options.properties) options.listedProperties.push_back(name);
    return options;
}

void NetworkLogic::onRoomListUpdate() {
    if (getState() != NetState::Searching) return;
    debugPrint("NetworkLogic onRoomListUpdate");
    if (m_pvpMode != PvpMode::Friend) return opJoinRandomRoom();
    // Sorting makes both devices arrive at one name whoever invites: the ids "b7" and "a2" give
    // "a_a2_b7" on either side.
    const auto [first, second] = std::minmax(m_ownObjectId, m_friendObjectId);
    opJoinOrCreateRoom(sret("a_%s_%s", first, second));
}

void NetworkLogic::opJoinRandomRoom() {
    m_client->opJoinRandomRoom(getHashOption());
}

void NetworkLogic::opCreateRoom() {
    if (!m_client) return;
    m_client->opCreateRoom(m_ownObjectId, roomOptions());
    setState(NetState::Entering);
}

void NetworkLogic::opJoinOrCreateRoom(const std::string& name) {
    m_client->opJoinOrCreateRoom(name, roomOptions());
    setState(NetState::Entering);
}

void NetworkLogic::opJoinRoom(const std::string& name) {
    if (!m_client) return;
    m_client->opJoinRoom(name);
    setState(NetState::Entering);
}

// The random join leaves the state at Searching, unlike the other requests, whose answers are
// accepted in Entering. Finding no room is the normal start of a new one.
void NetworkLogic::joinRandomRoomReturn(const realtime::Outcome& outcome) {
    if (getState() == NetState::Searching) outcome.failed() ? opCreateRoom() : roomEntered(outcome);
}

void NetworkLogic::joinRoomReturn(const realtime::Outcome& outcome) {
    if (getState() == NetState::Entering) outcome.failed() ? opCreateRoom() : roomEntered(outcome);
}

void NetworkLogic::joinOrCreateRoomReturn(const realtime::Outcome& outcome) {
    if (getState() != NetState::Entering) return;
    // Must come before the general failure below, which returns to Searching and so tries again at
    // the next room list update.
    if (outcome.errorCode == realtime::kRelayFull) return relayFull();
    outcome.failed() ? setState(NetState::Searching) : roomEntered(outcome);
}

// Only a room's creator starts the timer. It does so even if the state has moved on, because the
// timer checks for Waiting itself when it fires.
void NetworkLogic::createRoomReturn(const realtime::Outcome& outcome) {
    joinOrCreateRoomReturn(outcome);
    if (!outcome.failed() && computerStandsIn(m_pvpMode)) startComputerTimer();
}

void NetworkLogic::roomEntered(const realtime::Outcome& outcome) {
    m_roomName = m_client->room().name;
    // Number 1 makes this device the host, which also decides who begins the battle.
    m_playerId = outcome.localPlayerNr;
    setState(NetState::Waiting);
}

void NetworkLogic::relayFull() {
    gameLog("the relay is full");
    m_match.relayFull = true;
    cancel();
}

void NetworkLogic::startComputerTimer() {
    const auto giveUp = [this] {
        // Taken out before the check, so the hook is used up even when the timer fires too late to
        // start anything.
        const Callback startBattle = std::exchange(noOpponentHook, {});
        if (getState() != NetState::Waiting || m_lastInput == Input::Quit) return;
        // Set before cancel, so that the disconnection already belongs to a match that goes on
        // against the computer.
        m_cpuMode = true;
        menu().setVisible(false);
        cancel();
        if (startBattle) startBattle();
        AdUtils::sendAdjustEvent("PLAYER_ENEMY");
    };
    // The bounds of the random delay are 6 and 9.
    after(static_cast<float>(Random::getRandom(9, 6)), giveUp, kComputerTimer);
}

void NetworkLogic::stopComputerTimer() {
    stopAction(kComputerTimer);
}

void NetworkLogic::querySavedRoomList() {
    if (m_client) m_client->opWebRpc("GetGameList");
}

bool NetworkLogic::isRoomExists() const {
    return m_client && !m_client->roomList().empty();
}

// Numbers and flags become text too: 2 gives "2", and a true flag gives "true".
std::string NetworkLogic::getRoomPropertyString(const realtime::Room& room, const std::string& key) {
    const realtime::Object value = realtime::Object(room.properties)[key];
    if (const std::optional<int> number = value.toInt()) return std::to_string(*number);
    if (const std::optional<bool> flag = value.toBool()) return *flag ? "true" : "false";
    return value.toString().value_or("");
}

// Goes through the text form, so a flag gives 0 whether it is set or not, and -1 stands for a
// missing or empty property.
int NetworkLogic::getRoomPropertyInt(const realtime::Room& room, const std::string& key) {
    const std::string text = getRoomPropertyString(room, key);
    return text.empty() ? -1 : static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}
