// The game's one real-time connection, the node "net". It finds a two-player room, confirms that somebody is there,
// carries the battle's events and notices how a match ends. Meanwhile it shows its own overlay above every screen.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "System/Screen.h"
#include "realtime/Listener.h"

namespace realtime {
class Client;
}

/// The kinds of battle between players. Rooms, histories and attribution events go by these numbers.
enum class PvpMode { Free = 1, Rank = 2, Friend = 3 };

/// The ladder has two halves, and rank battles stay within one.
constexpr bool isUpperRank(int rank) {
    return rank > 3;
}

/// Whether the computer goes on in the place of an opponent who was lost in such a battle.
bool computerTakesOverFrom(PvpMode mode);

/// All that two matched devices tell each other.
enum class NetEvent : std::uint8_t {
    Presence = 0,
    BattleData = 1,
    CardUsed = 2,
    CardDiscarded = 3,
    TurnEnd = 4,
    Surrender = 5,
    GameEnd = 6,
};

/// The values of the hand queue. One below kHandDiscard is the slot of a used card; a discard adds it to the slot.
constexpr int kHandDiscard = 5;
constexpr int kHandGameEnd = 241;
constexpr int kHandTurnEnd = 255;

enum class NetState {
    Idle,
    Requested,
    Connecting,
    Searching,
    Entering,
    Waiting,
    Matched,
    Leaving,
    Left,
    Disconnecting,
    Disconnected,
};

class NetworkLogicListener {
public:
    virtual ~NetworkLogicListener() = default;
    virtual void stateChanged(NetState state) = 0;
};

class StateAccessor {
public:
    NetState getState() const { return m_state; }
    void setState(NetState state);
    void registerForStateUpdates(NetworkLogicListener& listener) { m_listeners.push_back(&listener); }

private:
    NetState m_state = NetState::Idle;
    std::vector<NetworkLogicListener*> m_listeners;
};

class NetworkLogic : public Screen, private realtime::Listener {
public:
    enum class Input { None, Quit };

    /// Null outside the life of the root scene.
    static NetworkLogic* getInstance();

    NetworkLogic();
    ~NetworkLogic() override;

    void Setting();
    void setPopup(Node& dialog, bool fade, bool gray);

    /// Both forget all about the previous connection, its hooks and queues included.
    void connectRoom(PvpMode mode, int rank, std::string ownObjectId);
    void connectFriendRoom(PvpMode mode, std::string ownObjectId, std::string friendObjectId);
    /// Disconnects at the next step.
    void cancel();
    void leaveRoom() { leave(false); }
    void reConnectRoom() { leave(true); }
    /// Leaves a match that is over, and calls back once disconnected.
    void endRoom(Callback onEnded);
    /// The opponent has sent what no honest device sends, and from here on counts as disconnected.
    void rejectOpponent();

    /// Outside a room these send nothing. Without arguments it is the presence event.
    void sendEvent(NetEvent code, const realtime::Hashtable& table = {});
    void sendEvent();

    NetState getState() const { return m_stateAccessor.getState(); }
    int getPlayerId() const { return m_playerId; }
    /// The room's creator.
    bool isHost() const { return m_playerId == 1; }
    /// Empty unless this is a friend battle.
    const std::string& getFriendObjectId() const { return m_friendObjectId; }
    Input getLastInput() const { return m_lastInput; }
    void registerForStateUpdates(NetworkLogicListener& listener) { m_stateAccessor.registerForStateUpdates(listener); }

    void querySavedRoomList();
    bool isRoomExists() const;
    void opJoinRoom(const std::string& name);
    /// -1 and the empty text for a property that the room lacks.
    static int getRoomPropertyInt(const realtime::Room& room, const std::string& key);
    static std::string getRoomPropertyString(const realtime::Room& room, const std::string& key);

    /// One step of the state machine, which ends with `service`.
    void run();
    using Node::run;
    /// Sends and receives.
    void service();

    /// Each acts at most once: a started match was cut off (true when it was this device's own connection that
    /// failed), the opponent surrendered, nobody came.
    std::function<void(bool ownConnection)> disconnectHook;
    Callback surrenderHook;
    Callback noOpponentHook;

    /// What the opponent has sent, oldest first. Whoever handles an entry removes it.
    std::deque<int> handQueue;
    std::deque<realtime::Hashtable> battleDataQueue;

private:
    /// How the match of the current connection has gone so far.
    struct Match {
        bool matched = false;
        bool disconnectHandled = false;
        bool roomEnded = false;
        bool gameEndReceived = false;
        bool opponentSurrendered = false;
        bool ownConnectionLost = false;
        /// The relay had no place for this player; told once the connection has ended.
        bool relayFull = false;
    };

    // The overlay and the steps: NetworkLogic.cpp

    void tick();
    void step();
    void setState(NetState state) { m_stateAccessor.setState(state); }
    void setStateMessage(const std::string& text);
    void showCancelButton(bool shown);
    bool isInRoom() const { return getState() == NetState::Waiting || getState() == NetState::Matched; }
    void begin(PvpMode mode, int rank, std::string ownObjectId, std::string friendObjectId);
    void connect();
    void disconnect();
    void leave(bool willComeBack);
    void finish();
    void disConnectRoom(int player);
    void showMatchEnd(const std::string& title, const std::string& message);
    void errorReturn(int errorCode);

    void connectionErrorReturn(int errorCode) override { errorReturn(errorCode); }
    void clientErrorReturn(int errorCode) override { errorReturn(errorCode); }
    void warningReturn(int errorCode) override { errorReturn(errorCode); }
    void serverErrorReturn(int errorCode) override { errorReturn(errorCode); }
    void debugReturn(const std::string& text) override;
    void onAvailableRegions(const std::vector<std::string>& available) override;
    void connectReturn(const realtime::Outcome& outcome) override;
    void disconnectReturn() override;
    void leaveRoomReturn(const realtime::Outcome& outcome) override;
    void leaveRoomEventAction(int playerNr, bool /*isInactive*/) override { disConnectRoom(playerNr); }

    // Finding a room: NetworkRooms.cpp

    realtime::Hashtable getHashOption() const;
    realtime::RoomOptions roomOptions() const;
    void opCreateRoom();
    void opJoinOrCreateRoom(const std::string& name);
    void opJoinRandomRoom();
    void roomEntered(const realtime::Outcome& outcome);
    /// Gives up when the relay has no place, so that the player learns why instead of waiting.
    void relayFull();
    void startComputerTimer();
    void stopComputerTimer();

    void onRoomListUpdate() override;
    void createRoomReturn(const realtime::Outcome& outcome) override;
    void joinOrCreateRoomReturn(const realtime::Outcome& outcome) override;
    void joinRoomReturn(const realtime::Outcome& outcome) override;
    void joinRandomRoomReturn(const realtime::Outcome& outcome) override;

    // The battle's events: NetworkEvents.cpp

    void customEventAction(int playerNr, std::uint8_t code, const realtime::Object& content) override;
    /// These two are false for what an honest device never sends.
    bool receive(NetEvent event, const realtime::Object& content);
    bool receiveHandSlot(const realtime::Object& content, int offset);

    static inline int s_keepAliveCounter = 0;

    PvpMode m_pvpMode = PvpMode::Free;
    int m_userRank = 0;
    std::string m_ownObjectId;
    std::string m_friendObjectId;
    Callback m_roomEndHook;
    Match m_match;
    /// The match goes on against the computer, so the overlay stays hidden.
    bool m_cpuMode = false;

    std::unique_ptr<realtime::Client> m_client;
    /// A client that has been let go, kept until the call that it may be making has returned.
    std::unique_ptr<realtime::Client> m_releasedClient;
    std::string m_roomName;
    int m_playerId = 0;
    StateAccessor m_stateAccessor;
    Input m_lastInput = Input::None;
};

/// `network().cancel()`
inline NetworkLogic& network() {
    return *NetworkLogic::getInstance();
}
