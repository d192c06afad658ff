/*
 * Carries a versus match from the first connection to its end as a state machine, driven by a tick
 * every 0.01 seconds. begin clears what the last match left and sets Requested; each tick then
 * acts on the state and lets the client deliver its callbacks, which move the state on. Endings
 * pass through Disconnected, where finish returns to Idle and tells the battle through its hooks.
 * The flags in m_match gather why the match ended and decide which hook fires.
 */
#include "Game/Versus/NetworkLogic.h"

#include <charconv>
#include <utility>

#include "Game/Actors/LoadChara.h"
#include "System/AppVersion.h"
#include "System/DBManager.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/PopIn.h"
#include "System/Popup.h"
#include "System/Random.h"
#include "System/TimeUtils.h"
#include "host/Settings.h"
#include "realtime/Client.h"

namespace {

constexpr float kTickSeconds = 0.01f;
constexpr Vec2 kPopupPosition{107, 0};
constexpr int kFriendPause = 1;

NetworkLogic* s_instance = nullptr;

// The hook is emptied before it is called, so it runs once at most and may be set anew from inside
// its own action. An empty hook is skipped.
template <class... Args>
void fire(std::function<void(Args...)>& hook, Args... args) {
    if (const auto action = std::exchange(hook, {})) action(args...);
}

/// An address without a port gives one that cannot be reached.
realtime::Login loginAt(const std::string& address) {
    // The last colon divides the address: "host:1234" gives "host" and 1234. If no number follows
    // the colon, from_chars leaves the port at -1.
    const std::size_t colon = address.rfind(':');
    if (colon == std::string::npos) return {.host = address, .port = -1};
    realtime::Login login{.host = address.substr(0, colon), .port = -1};
    std::from_chars(address.data() + colon + 1, address.data() + address.size(), login.port);
    return login;
}

}  // namespace

// Friend matches are never handed to the computer; for the other modes the game constant decides,
// with 0 switching it off.
bool computerTakesOverFrom(PvpMode mode) {
    return mode != PvpMode::Friend && gameConstant("pvp_auto") != 0;
}

void StateAccessor::setState(NetState state) {
    debugPrint(sret("state %d -> %d", m_state, state));
    // Stored before the listeners are told, so one that asks for the state already gets the new
    // one.
    m_state = state;
    for (NetworkLogicListener* listener : m_listeners) listener->stateChanged(state);
}

NetworkLogic* NetworkLogic::getInstance() {
    return s_instance;
}

NetworkLogic::NetworkLogic() {
    s_instance = this;
}

NetworkLogic::~NetworkLogic() {
    // A newer instance may have registered itself already, and its pointer must survive this one's
    // end.
    if (s_instance == this) s_instance = nullptr;
}

void NetworkLogic::Setting() {
    loadMenu("Loading.csb").setVisible(false);
    at("loadbar").setVisible(false);
    onTap(at<Button>("cancel_button"), Se::Button, [this] {
        // The match may have begun while the finger was down.
        if (!menu().isVisible()) return;
        showCancelButton(false);
        cancel();
    });
    schedule("tick", kTickSeconds, [this] { tick(); });
    add(create<Node>(), "popup").setPosition(kPopupPosition);
}

void NetworkLogic::setPopup(Node& dialog, bool fade, bool gray) {
    popIn(Node::at("popup"), dialog, fade, gray);
}

void NetworkLogic::setStateMessage(const std::string& text) {
    at<Text>("message").setString(text);
}

void NetworkLogic::showCancelButton(bool shown) {
    showLoadingCancel(*this, shown);
}

void NetworkLogic::connectRoom(PvpMode mode, int rank, std::string ownObjectId) {
    debugPrint("NetworkLogic connectRoom");
    begin(mode, rank, std::move(ownObjectId), {});
}

void NetworkLogic::connectFriendRoom(PvpMode mode, std::string ownObjectId, std::string friendObjectId) {
    debugPrint("NetworkLogic connectFriendRoom");
    begin(mode, 0, std::move(ownObjectId), std::move(friendObjectId));
    // Two friends tap at the same moment; this keeps them from asking for their room at the same moment too.
    run(act::delay(0.1f * static_cast<float>(Random::getRandom(5, 3))), kFriendPause);
}

// The hooks are emptied here, so a caller has to set its own after connecting, not before.
void NetworkLogic::begin(PvpMode mode, int rank, std::string ownObjectId, std::string friendObjectId) {
    m_pvpMode = mode;
    m_userRank = rank;
    m_ownObjectId = std::move(ownObjectId);
    m_friendObjectId = std::move(friendObjectId);

    m_client.reset();
    m_match = {};
    m_cpuMode = false;
    m_lastInput = Input::None;
    disconnectHook = {};
    surrenderHook = noOpponentHook = m_roomEndHook = {};
    handQueue.clear();
    battleDataQueue.clear();
    // A pause left from an earlier friend match would hold up this one; connectFriendRoom starts
    // its own after begin returns.
    stopAction(kFriendPause);
    stopComputerTimer();

    // Not in Setting: this figure's motions come with the first download.
    if (!find("pos/player")) at("pos").add(create<LoadChara>(), "player").Setting(5, false, 0);
    // Nothing connects yet. A later tick finds Requested and connects, which leaves time for the
    // friend pause to be started.
    setState(NetState::Requested);
    setStateMessage("接続中...");
    showCancelButton(true);
}

void NetworkLogic::cancel() {
    // This only notes the wish; the next run carries it out. When idle or already disconnecting
    // there is nothing to quit.
    if (getState() != NetState::Idle && getState() < NetState::Disconnecting) m_lastInput = Input::Quit;
}

void NetworkLogic::leave(bool willComeBack) {
    if (!isInRoom()) return;
    m_client->opLeaveRoom(willComeBack);
    setState(NetState::Leaving);
}

void NetworkLogic::endRoom(Callback onEnded) {
    // A second call returns before it can replace the first caller's callback.
    if (m_match.roomEnded) return;
    m_roomEndHook = std::move(onEnded);
    // The connection can go between the opponent's last event and the battle's reading it.
    if (getState() == NetState::Idle) return fire(m_roomEndHook);
    m_match.roomEnded = true;
    leaveRoom();
}

void NetworkLogic::rejectOpponent() {
    gameLog("the opponent broke the rules");
    handQueue.clear();
    battleDataQueue.clear();
    // With the connection already gone no finish will follow, so the battle is told directly;
    // false says that this device's connection was not at fault.
    if (getState() == NetState::Idle) return fire(disconnectHook, false);
    // A false claim that the game is over must not excuse the opponent's leaving.
    if (std::exchange(m_match.gameEndReceived, false) && !m_match.opponentSurrendered) {
        // disConnectRoom returns at once while this flag is set, so it is lowered to let the
        // departure be judged again without the false game end.
        m_match.disconnectHandled = false;
    }
    // Any number other than m_playerId counts as the opponent, and 0 is used for that here.
    disConnectRoom(0);
}

void NetworkLogic::tick() {
    run();
    const bool busy = getState() != NetState::Idle && getState() != NetState::Matched;
    // The menu also stays up while an ended match is being wound up, but never when the computer
    // has taken over and the battle goes on.
    menu().setVisible((busy || m_match.disconnectHandled) && !m_cpuMode);
}

void NetworkLogic::run() {
    // The input is cleared even when it comes too late to act on, so an old wish to quit cannot
    // linger.
    if (std::exchange(m_lastInput, Input::None) == Input::Quit && getState() < NetState::Disconnecting) {
        debugPrint("terminating application");
        return disconnect();
    }
    // The state is acted on before the client is serviced, so a change made by a callback takes
    // effect in step on the next tick.
    step();
    service();
}

void NetworkLogic::step() {
    switch (getState()) {
        case NetState::Requested:
            if (!hasAction(kFriendPause)) connect();
            break;
        case NetState::Searching: setStateMessage("検索中"); break;
        case NetState::Waiting:
            setStateMessage("マッチ中");
            // Repeated each tick until the opponent's own presence arrives and customEventAction
            // sets Matched.
            sendEvent();
            break;
        case NetState::Leaving:
            showCancelButton(false);
            setStateMessage("終了中");
            break;
        case NetState::Left:
            setStateMessage("終了");
            // run has already read the input for this tick, so the disconnect follows on the next
            // one.
            m_lastInput = Input::Quit;
            break;
        case NetState::Disconnecting: setStateMessage("切断中"); break;
        case NetState::Disconnected: finish(); break;
        case NetState::Idle:
        case NetState::Connecting:
        case NetState::Entering:
        case NetState::Matched: break;
    }
}

void NetworkLogic::service() {
    if (m_client) m_client->service();
    // disconnectReturn may be called from within the client's service, where destroying the client
    // would pull it from under its own call. It is set aside there and released here, after
    // service has returned.
    m_releasedClient.reset();
}

void NetworkLogic::connect() {
    debugPrint("connecting to the relay");
    realtime::Login login = loginAt(host::settings().relayAddress);
    login.applicationId = host::settings().applicationId;
    // Devices with different master data or card scripts would not stay in step, so they never meet.
    login.applicationVersion = sret("%s_%s", DBManager::getInstance()->getAssetVersion(), kAppVersion);
    // The product is formed in 64 bits and then cut to the low 32: 5000000 becomes 5000000000 and
    // then 705032704. The result can be negative.
    login.userId = std::to_string(static_cast<std::int32_t>(currentTime() * std::int64_t{1000}));
    login.playerName = m_ownObjectId;
    debugPrint(sret("connect appVersion= %s", login.applicationVersion));

    m_client = std::make_unique<realtime::Client>(static_cast<realtime::Listener&>(*this));
    m_client->connect(std::move(login));
    setState(NetState::Connecting);
}

void NetworkLogic::disconnect() {
    // Without a client no callback would ever report the end, so it is reported here.
    if (!m_client) return disconnectReturn();
    m_client->disconnect();
    setState(NetState::Disconnecting);
}

void NetworkLogic::finish() {
    setStateMessage("切断");
    // State and flags are reset before any hook runs, so the hooks meet an idle object; the
    // reasons for the end live on in the local copy.
    setState(NetState::Idle);
    const Match match = std::exchange(m_match, {});
    if (match.opponentSurrendered) {
        fire(surrenderHook);
    } else if (match.disconnectHandled && !match.gameEndReceived && match.matched) {
        fire(disconnectHook, match.ownConnectionLost);
    }
    if (match.roomEnded) fire(m_roomEndHook);
    if (match.relayFull)
        showNotice("対戦サーバー混雑", "ただいま対戦サーバーが混み合っています。\n今しばしお待ちください。");
}

// Only the first report of a match's end is handled. A surrender outranks all else, and a finished
// game needs no message; only then does it matter whose connection went.
void NetworkLogic::disConnectRoom(int player) {
    if (std::exchange(m_match.disconnectHandled, true)) return;
    m_match.ownConnectionLost = player == m_playerId;
    showCancelButton(false);
    setStateMessage("");

    if (m_match.opponentSurrendered) return showMatchEnd("降参", "対戦相手が降参しました。");
    if (m_match.gameEndReceived) return;
    // The computer stands in for an opponent who is gone, never for this device's own failed connection: a player
    // could otherwise pull the cable on a battle going badly and play on against it.
    if (!m_match.ownConnectionLost && computerTakesOverFrom(m_pvpMode)) {
        // Keeps tick from showing the menu again while the room is being left and the battle
        // continues.
        m_cpuMode = true;
        menu().setVisible(false);
        return leaveRoom();
    }
    showMatchEnd("切断", player == m_playerId ? "プレイヤーの通信が切断しました。" : "対戦相手の通信が切断しました。");
}

void NetworkLogic::showMatchEnd(const std::string& title, const std::string& message) {
    auto& dialog = create<Popup>();
    setPopup(dialog, false, true);
    // The room is left only when the player closes the notice.
    dialog.notify(title, message, {"メニューに戻る", [this] { leaveRoom(); }});
}

// The state decides the way out: up to Connecting the attempt is dropped at once, in a match it
// counts as this device's own lost connection, and in between it becomes a quit for the next tick.
void NetworkLogic::errorReturn(int errorCode) {
    gameLog(sret("relay error %d in state %d", errorCode, getState()));
    // The relay tells a player whom it has no place for, whenever that comes: the end says why.
    if (errorCode == realtime::kRelayFull) m_match.relayFull = true;
    if (getState() <= NetState::Connecting) {
        disconnectReturn();
        showCancelButton(false);
    } else if (getState() == NetState::Matched) {
        disConnectRoom(m_playerId);
    } else {
        cancel();
    }
}

void NetworkLogic::debugReturn(const std::string& text) {
    debugPrint(text);
}

void NetworkLogic::onAvailableRegions(const std::vector<std::string>& available) {
    // The list must hold at least one region, as the first is taken unchecked.
    if (m_client) m_client->selectRegion(available.front());
}

void NetworkLogic::connectReturn(const realtime::Outcome& outcome) {
    m_match.relayFull = outcome.errorCode == realtime::kRelayFull;
    // If an error has already released the client, the state is Disconnected and must not be moved
    // back to Searching.
    if (m_client) setState(outcome.failed() ? NetState::Disconnecting : NetState::Searching);
}

void NetworkLogic::disconnectReturn() {
    debugPrint("disconnected");
    setState(NetState::Disconnected);
    if (m_client) m_releasedClient = std::move(m_client);
}

void NetworkLogic::leaveRoomReturn(const realtime::Outcome& outcome) {
    // A room that cannot be left properly is still ended, by dropping the connection without
    // passing through Left.
    if (outcome.failed()) return disconnect();
    debugPrint("room has been successfully left");
    setState(NetState::Left);
}
