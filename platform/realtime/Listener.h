// What a client reports. Every call is made from inside Client::service.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "realtime/Room.h"

namespace realtime {

/// The answer to a request; `errorCode` is an ErrorCode.
struct Outcome {
    int errorCode = kOk;
    std::string errorString;
    /// For the ways into a room: the own player's number there. The room's creator is 1.
    int localPlayerNr = 0;

    bool failed() const { return errorCode != kOk; }
};

class Listener {
public:
    virtual ~Listener() = default;

    virtual void debugReturn(const std::string& /*text*/) {}
    /// The relay cannot be reached, or no longer; disconnectReturn follows.
    virtual void connectionErrorReturn(int /*errorCode*/) {}
    /// The client was asked for something it cannot do.
    virtual void clientErrorReturn(int /*errorCode*/) {}
    /// The relay refused an event.
    virtual void warningReturn(int /*errorCode*/) {}
    /// The relay sent something that makes no sense.
    virtual void serverErrorReturn(int /*errorCode*/) {}

    virtual void joinRoomEventAction(int /*playerNr*/, const std::string& /*playerName*/) {}
    virtual void leaveRoomEventAction(int /*playerNr*/, bool /*isInactive*/) {}
    virtual void customEventAction(int /*playerNr*/, std::uint8_t /*code*/, const Object& /*content*/) {}

    /// The relay keeps no statistics, so these two never come.
    virtual void onLobbyStatsResponse() {}
    virtual void onLobbyStatsUpdate() {}
    /// The relay has answered; connecting goes on with Client::selectRegion. There is always one region.
    virtual void onAvailableRegions(const std::vector<std::string>& /*available*/) {}
    /// Comes on entering the lobby, and again a moment after a named room could not be entered.
    virtual void onRoomListUpdate() {}

    virtual void connectReturn(const Outcome&) {}
    virtual void disconnectReturn() {}
    virtual void createRoomReturn(const Outcome&) {}
    virtual void joinOrCreateRoomReturn(const Outcome&) {}
    virtual void joinRoomReturn(const Outcome&) {}
    virtual void joinRandomRoomReturn(const Outcome&) {}
    virtual void leaveRoomReturn(const Outcome&) {}
    virtual void joinLobbyReturn() {}
    virtual void leaveLobbyReturn() {}
    virtual void webRpcReturn(const Outcome&) {}
};

}  // namespace realtime
