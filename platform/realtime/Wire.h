// The messages between a client and the relay: one packet each, an operation and a table of fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "realtime/Room.h"

namespace realtime {

/// A request is answered by the same operation with "error" and, if that is not 0, "why".
enum class Op : std::uint8_t {
    Connect,           ///< "app", "version", "user", "name"
    CreateRoom,        ///< "room" and the options -> "room", "number", "properties", "players"
    JoinOrCreateRoom,  ///< likewise
    JoinRoom,          ///< "room" -> likewise
    JoinRandomRoom,    ///< "properties" -> likewise
    LeaveRoom,         ///< "inactive"
    Rpc,               ///< "path"; this relay has none to call
    Event,             ///< "code", "content"; not answered, but passed to the others with the sender's "number"
    RoomList,          ///< from the relay: "rooms", a table of listed properties by room name
    PlayerJoined,      ///< from the relay: "number", "name"
    PlayerLeft,        ///< from the relay: "number", "inactive"
};

struct Message {
    Op op = Op::Connect;
    Object fields;
};

constexpr std::size_t kMaxPacketBytes = 64 << 10;

std::string encode(const Message& message);
/// Empty for anything that encode did not write: cut off, too long, too deep, or not UTF-8.
std::optional<Message> decode(std::string_view packet);

Hashtable toFields(const std::string& room, const RoomOptions& options);
RoomOptions optionsFrom(const Object& fields);
/// The table in `value`, or an empty one.
Hashtable tableFrom(const Object& value);

}  // namespace realtime
