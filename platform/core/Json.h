// The one JSON reader and the one JSON writer of the engine, the game and the server.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A read-only value that keeps its document alive, so it is cheap to copy and safe to keep.
/// Nothing here can fail: what is absent or of another type is a value for which exists() or isX() is false,
/// so `answer["user"]["deck"][2].asInt(-1)` needs no checks on the way.
class Json {
public:
    Json() = default;

    /// Bad text (invalid UTF-8 and nesting beyond 128 included) gives an absent value, and in `error`
    /// "line 3, column 7: what is wrong".
    static Json parse(std::string_view text, std::string* error = nullptr);

    bool exists() const { return m_value != nullptr; }
    explicit operator bool() const { return exists(); }
    bool isNull() const;
    bool isBool() const;
    bool isInt() const;
    bool isInt64() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    /// Empty unless the value is of that type. 1.5 and 2^40 are no int; every number is a double.
    std::optional<bool> toBool() const;
    std::optional<int> toInt() const;
    std::optional<std::int64_t> toInt64() const;
    std::optional<double> toDouble() const;
    std::optional<std::string> toString() const;

    bool asBool(bool fallback = false) const { return toBool().value_or(fallback); }
    int asInt(int fallback = 0) const { return toInt().value_or(fallback); }
    std::int64_t asInt64(std::int64_t fallback = 0) const { return toInt64().value_or(fallback); }
    double asDouble(double fallback = 0) const { return toDouble().value_or(fallback); }
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    std::string asString(std::string_view fallback = {}) const;

    bool has(std::string_view name) const { return (*this)[name].exists(); }
    Json operator[](std::string_view name) const;
    Json operator[](std::size_t index) const;

    /// The number of elements or members; 0 for anything else.
    std::size_t size() const;
    /// In the order of the text; empty unless this is an array, or an object.
    std::vector<Json> elements() const;
    std::vector<std::pair<std::string, Json>> members() const;

    /// Compact JSON text; "null" for an absent value.
    std::string dump() const;

private:
    Json(const Json& owner, const void* value) : m_value(owner.m_value, value) {}

    std::shared_ptr<const void> m_value;
};

/// Writes compact, well-formed JSON of any length, members in the order given:
///     JsonWriter().beginObject().member("id", 3).beginArray("deck").value(1).value(2).str()
class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& beginArray();
    JsonWriter& beginObject(std::string_view name) { return key(name).beginObject(); }
    JsonWriter& beginArray(std::string_view name) { return key(name).beginArray(); }
    /// Closes the innermost open object or array.
    JsonWriter& end();

    JsonWriter& key(std::string_view name);
    JsonWriter& null() { return raw("null"); }
    JsonWriter& value(bool flag) { return raw(flag ? "true" : "false"); }
    JsonWriter& value(int number) { return raw(std::to_string(number)); }
    JsonWriter& value(unsigned number) { return raw(std::to_string(number)); }
    JsonWriter& value(std::int64_t number) { return raw(std::to_string(number)); }
    JsonWriter& value(std::uint64_t number) { return raw(std::to_string(number)); }
    JsonWriter& value(double number);
    /// Bytes that are not UTF-8 become U+FFFD.
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(const Json& json) { return raw(json.dump()); }
    template <typename T>
    JsonWriter& value(const std::vector<T>& items) {
        beginArray();
        for (const T& item : items) value(item);
        return end();
    }
    /// A value that is JSON text already, such as another writer's str().
    JsonWriter& raw(std::string_view json);

    template <typename T>
    JsonWriter& member(std::string_view name, const T& item) {
        return key(name).value(item);
    }

    /// The text so far, with whatever is still open closed.
    std::string str() const;

private:
    void separate();

    std::string m_text;
    std::string m_closers;
};

}  // namespace engine
