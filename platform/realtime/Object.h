// The values that travel between players: nothing, a bool, an int, a text, or a table of those by name.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace realtime {

class Object;
using Hashtable = std::map<std::string, Object>;

/// The getters are empty for a value of another type, since a peer may send anything.
class Object {
public:
    Object() = default;
    Object(bool flag) : m_value(flag) {}
    Object(int number) : m_value(number) {}
    Object(std::string text) : m_value(std::move(text)) {}
    Object(const char* text) : m_value(std::string(text)) {}
    Object(Hashtable table);

    std::optional<bool> toBool() const { return get<bool>(); }
    std::optional<int> toInt() const { return get<int>(); }
    std::optional<std::string> toString() const { return get<std::string>(); }
    const Hashtable* toTable() const;
    /// A table's entry; nothing when there is none, or this is no table.
    const Object& operator[](const std::string& key) const;

    bool operator==(const Object& other) const;

private:
    using Table = std::shared_ptr<const Hashtable>;

    template <class T>
    std::optional<T> get() const {
        const T* value = std::get_if<T>(&m_value);
        return value ? std::optional(*value) : std::nullopt;
    }

    std::variant<std::monostate, bool, int, std::string, Table> m_value;
};

}  // namespace realtime
