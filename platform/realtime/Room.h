// What a client may ask of a room, and what it may know of one.
#pragma once

#include <string>
#include <vector>

#include "realtime/Object.h"

namespace realtime {

/// The `errorCode` of the listener's callbacks.
enum ErrorCode : int {
    kOk = 0,
    kConnectionFailed,
    kConnectionLost,
    kBadMessage,
    kNotAllowedNow,
    kNoMatchFound,
    kRoomExists,
    kRoomClosed,
    kNoSuchRoom,
    kUnsupported,
    /// The relay has no place for the player now, or none for more from the player's address.
    kRelayFull,
};

struct RoomOptions {
    /// A hidden room is neither listed nor joined at random.
    bool visible = true;
    /// 0 is no limit. A room that has once been full stays closed.
    int maxPlayers = 0;
    Hashtable properties;
    /// The names of the properties that the lobby shows and random joins compare.
    std::vector<std::string> listedProperties;
    /// In milliseconds: how long an emptied room keeps its name, and how much longer if its last player may return.
    int emptyRoomTtl = 0;
    int playerTtl = 0;
};

struct Room {
    std::string name;
    Hashtable properties;
};

}  // namespace realtime
