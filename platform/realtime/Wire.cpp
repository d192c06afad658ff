/*
 * Turns a message into a packet and back: one byte for the operation, then one value, written as a
 * type byte and its content, with tables nesting by recursion. Reading goes through a Reader that
 * remembers a failure instead of reporting it at each step, so decode judges the whole packet once
 * at the end. The option helpers translate between RoomOptions and the table that a message
 * carries.
 */
#include "realtime/Wire.h"

#include "core/Utf8.h"

namespace realtime {
namespace {

// These numbers go into the packet as they are, so reordering them changes the format for both
// ends.
enum class Type : std::uint8_t { Nothing, False, True, Int, Text, Table };

// Bounds the recursion a packet can cause. The outermost table has depth 1, so a ninth level
// fails.
constexpr int kDeepestTable = 8;

void writeWord(std::string& packet, std::size_t word) {
    // Lowest byte first, and four bytes on any platform: 258 becomes 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) packet += static_cast<char>(word >> shift);
}

void writeText(std::string& packet, const std::string& text) {
    writeWord(packet, text.size());
    packet += text;
}

void write(std::string& packet, const Object& value) {
    const auto mark = [&packet](Type type) { packet += static_cast<char>(type); };
    if (const auto flag = value.toBool()) {
        mark(*flag ? Type::True : Type::False);
    } else if (const auto number = value.toInt()) {
        mark(Type::Int);
        writeWord(packet, static_cast<std::uint32_t>(*number));
    } else if (const auto text = value.toString()) {
        mark(Type::Text);
        writeText(packet, *text);
    } else if (const Hashtable* table = value.toTable()) {
        mark(Type::Table);
        writeWord(packet, table->size());
        for (const auto& [key, entry] : *table) {
            writeText(packet, key);
            write(packet, entry);
        }
    } else {
        mark(Type::Nothing);
    }
}

/// Once something is wrong it stays failed and reads zeros.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    // Leftover bytes count as an error too: the packet must end exactly where its value does.
    bool readAllWell() const { return !m_failed && m_bytes.empty(); }

    std::uint8_t byte() {
        const std::string_view taken = take(1);
        return taken.empty() ? 0 : static_cast<std::uint8_t>(taken[0]);
    }

    Object value(int depth = 0) {
        switch (static_cast<Type>(byte())) {
            case Type::Nothing: return {};
            case Type::False: return false;
            case Type::True: return true;
            case Type::Int: return static_cast<int>(word());
            case Type::Text: return text();
            case Type::Table: return table(depth + 1);
        }
        // Reached by a type byte above 5, which matches no case.
        m_failed = true;
        return {};
    }

private:
    std::string_view take(std::size_t count) {
        // The flag is set before the cut, so a count beyond the remaining bytes takes nothing, and
        // neither does any later call.
        m_failed |= count > m_bytes.size();
        const std::string_view taken = m_bytes.substr(0, m_failed ? 0 : count);
        m_bytes.remove_prefix(taken.size());
        return taken;
    }

    std::uint32_t word() {
        std::uint32_t result = 0;
        for (int shift = 0; shift < 32; shift += 8) result |= static_cast<std::uint32_t>(byte()) << shift;
        return result;
    }

    std::string text() {
        const std::string_view taken = take(word());
        m_failed |= !engine::utf8::isValid(taken);
        return std::string(taken);
    }

    Hashtable table(int depth) {
        m_failed |= depth > kDeepestTable;
        Hashtable entries;
        // The count comes from the packet, so nothing is reserved for it, and a huge one stops
        // once the bytes run out.
        for (std::uint32_t left = word(); left > 0 && !m_failed; --left) {
            // Needs its own statement: in an assignment the right side is evaluated first, which
            // would read the value before its key. A repeated key keeps its last value.
            const std::string key = text();
            entries[key] = value(depth);
        }
        return entries;
    }

    std::string_view m_bytes;
    bool m_failed = false;
};

}  // namespace

std::string encode(const Message& message) {
    std::string packet(1, static_cast<char>(message.op));
    write(packet, message.fields);
    return packet;
}

std::optional<Message> decode(std::string_view packet) {
    if (packet.size() > kMaxPacketBytes) return std::nullopt;
    Reader reader(packet);
    // Braces evaluate from left to right, so the operation is read before the value.
    const Message message{static_cast<Op>(reader.byte()), reader.value()};
    // PlayerLeft must stay the last operation, or those after it are rejected.
    const bool valid = reader.readAllWell() && message.op <= Op::PlayerLeft && message.fields.toTable();
    return valid ? std::optional(message) : std::nullopt;
}

Hashtable toFields(const std::string& room, const RoomOptions& options) {
    Hashtable listed;
    // Only the keys matter, so the names b, a, b come back as a, b.
    for (const std::string& name : options.listedProperties) listed[name] = true;
    return {{"room", room},
            {"visible", options.visible},
            {"maxPlayers", options.maxPlayers},
            {"listed", listed},
            {"properties", options.properties},
            {"emptyRoomTtl", options.emptyRoomTtl},
            {"playerTtl", options.playerTtl}};
}

RoomOptions optionsFrom(const Object& fields) {
    RoomOptions options{.visible = fields["visible"].toBool().value_or(true),
                        .maxPlayers = fields["maxPlayers"].toInt().value_or(0),
                        .properties = tableFrom(fields["properties"]),
                        .emptyRoomTtl = fields["emptyRoomTtl"].toInt().value_or(0),
                        .playerTtl = fields["playerTtl"].toInt().value_or(0)};
    for (const auto& entry : tableFrom(fields["listed"])) options.listedProperties.push_back(entry.first);
    return options;
}

Hashtable tableFrom(const Object& value) {
    return value.toTable() ? *value.toTable() : Hashtable();
}

}  // namespace realtime
