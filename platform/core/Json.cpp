/*
 * Reads JSON through handles into a parsed rapidjson document, and writes it by appending to a
 * string. parse() checks the text before the parser sees it; each Json then points at one value
 * and shares ownership of the whole document. dump() walks a value recursively and feeds a
 * JsonWriter, which decides on commas from the last character written.
 */
#include "core/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Utf8.h"

namespace engine {

namespace {

using Value = rapidjson::Value;

constexpr int kMaxDepth = 128;

// An absent value reads as a null one, so callers can ask for its type without checking the
// pointer first.
const Value& valueOf(const std::shared_ptr<const void>& pointer) {
    static const Value kAbsent;
    return pointer ? *static_cast<const Value*>(pointer.get()) : kAbsent;
}

std::string_view textOf(const Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

/// Where the nesting passes the limit, if it does. Parsing and writing recurse, so this comes first.
std::optional<std::size_t> findExcessDepth(std::string_view text) {
    // Brackets inside strings do not count. The 128th open bracket passes; the 129th returns its
    // offset.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string.
            i += c == '\\';
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

Json failAt(std::string_view text, std::size_t offset, const char* what, std::string* error) {
    if (error) {
        const std::string_view before = text.substr(0, offset);
        const std::size_t column = utf8::length(before.substr(before.rfind('\n') + 1)) + 1;
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        *error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
    }
    return {};
}

// Recurses once per level, which the depth limit in parse() keeps bounded.
void write(JsonWriter& writer, const Value& value) {
    if (value.IsObject()) {
        writer.beginObject();
        // key() returns the writer, and as an argument it runs before the nested call, so the name
        // comes out ahead of its value.
        for (const auto& member : value.GetObject()) write(writer.key(textOf(member.name)), member.value);
        writer.end();
    } else if (value.IsArray()) {
        writer.beginArray();
        for (const Value& element : value.GetArray()) write(writer, element);
        writer.end();
    } else if (value.IsString()) {
        // Integers are tried before doubles, because a double cannot hold every 64-bit integer:
        // 9007199254740993 would turn into 9007199254740992.
        writer.value(textOf(value));
    } else if (value.IsInt64()) {
        writer.value(value.GetInt64());
    } else if (value.IsNumber()) {
        writer.value(value.GetDouble());
    } else if (value.IsBool()) {
        writer.value(value.GetBool());
    } else {
        writer.null();
    }
}

void appendEscaped(std::string& out, char32_t character) {
    // The order must match the letters two lines down: a newline is at index 2 here, and index 2
    // there is 'n'.
    constexpr std::u32string_view kSpecial = U"\"\\\n\r\t";
    if (const std::size_t at = kSpecial.find(character); at != kSpecial.npos) {
        out += {'\\', "\"\\nrt"[at]};
    } else if (character < 0x20) {
        out += {'\\', 'u', '0', '0', "01"[character >> 4], "0123456789abcdef"[character & 15]};
    } else {
        utf8::append(out, character);
    }
}

}  // namespace

Json Json::parse(std::string_view text, std::string* error) {
    if (const auto offset = findExcessDepth(text)) return failAt(text, *offset, "Nested too deeply.", error);
    // The parser would take a NUL for the end of the text.
    if (const std::size_t nul = text.find('\0'); nul != text.npos) return failAt(text, nul, "A NUL byte.", error);

    auto document = std::make_shared<rapidjson::Document>();
    // A string_view need not end in a NUL, so the stream gets the size as well.
    rapidjson::MemoryStream stream(text.data(), text.size());
    document->ParseStream<rapidjson::kParseValidateEncodingFlag>(stream);
    if (document->HasParseError()) {
        return failAt(text, document->GetErrorOffset(), GetParseError_En(document->GetParseError()), error);
    }
    Json root;
    // Shares the document's reference count but points at its root value, so the document lives as
    // long as any handle into it.
    root.m_value = std::shared_ptr<const void>(document, static_cast<const Value*>(document.get()));
    return root;
}

bool Json::isNull() const {
    // valueOf() makes absent look null, so exists() has to tell the two apart.
    return exists() && valueOf(m_value).IsNull();
}
bool Json::isBool() const {
    return valueOf(m_value).IsBool();
}
bool Json::isInt() const {
    return valueOf(m_value).IsInt();
}
bool Json::isInt64() const {
    return valueOf(m_value).IsInt64();
}
bool Json::isNumber() const {
    return valueOf(m_value).IsNumber();
}
bool Json::isString() const {
    return valueOf(m_value).IsString();
}
bool Json::isArray() const {
    return valueOf(m_value).IsArray();
}
bool Json::isObject() const {
    return valueOf(m_value).IsObject();
}

std::optional<bool> Json::toBool() const {
    return isBool() ? std::optional(valueOf(m_value).GetBool()) : std::nullopt;
}

std::optional<int> Json::toInt() const {
    return isInt() ? std::optional(valueOf(m_value).GetInt()) : std::nullopt;
}

std::optional<std::int64_t> Json::toInt64() const {
    return isInt64() ? std::optional(valueOf(m_value).GetInt64()) : std::nullopt;
}

std::optional<double> Json::toDouble() const {
    return isNumber() ? std::optional(valueOf(m_value).GetDouble()) : std::nullopt;
}

std::optional<std::string> Json::toString() const {
    return isString() ? std::optional(asString()) : std::nullopt;
}

std::string Json::asString(std::string_view fallback) const {
    return std::string(isString() ? textOf(valueOf(m_value)) : fallback);
}

// A linear search, in which the first of several equal names wins: {"a":1,"a":2} gives 1 for "a",
// while members() lists both.
Json Json::operator[](std::string_view name) const {
    if (!isObject()) return {};
    for (const auto& member : valueOf(m_value).GetObject()) {
        if (textOf(member.name) == name) return {*this, &member.value};
    }
    return {};
}

Json Json::operator[](std::size_t index) const {
    // The bounds are checked before the element's address is formed; an index past the end gives
    // an absent value.
    return isArray() && index < size() ? Json(*this, valueOf(m_value).Begin() + index) : Json();
}

std::size_t Json::size() const {
    const Value& value = valueOf(m_value);
    return value.IsArray() ? value.Size() : value.IsObject() ? value.MemberCount() : 0;
}

std::vector<Json> Json::elements() const {
    std::vector<Json> elements;
    if (!isArray()) return elements;
    elements.reserve(size());
    // Each element shares ownership of the document, so it may outlive this handle.
    for (const Value& element : valueOf(m_value).GetArray()) elements.push_back({*this, &element});
    return elements;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> members;
    if (!isObject()) return members;
    members.reserve(size());
    for (const auto& member : valueOf(m_value).GetObject()) {
        members.emplace_back(textOf(member.name), Json(*this, &member.value));
    }
    return members;
}

std::string Json::dump() const {
    JsonWriter writer;
    write(writer, valueOf(m_value));
    return writer.str();
}

JsonWriter& JsonWriter::beginObject() {
    // The closers form a stack, with the innermost at the back, where end() takes it from.
    m_closers += '}';
    return raw("{");
}

JsonWriter& JsonWriter::beginArray() {
    m_closers += ']';
    return raw("[");
}

JsonWriter& JsonWriter::end() {
    // An end() with nothing open does nothing.
    if (!m_closers.empty()) {
        m_text += m_closers.back();
        m_closers.pop_back();
    }
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    // The name is written as an ordinary string, with its comma and escapes. The colon after it
    // keeps separate() from putting a comma before the value.
    value(name);
    m_text += ':';
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(number)) return null();
    char digits[32];
    // The shortest text that reads back as the same double fits easily into 32 characters.
    return raw({digits, std::to_chars(digits, std::end(digits), number).ptr});
}

JsonWriter& JsonWriter::value(std::string_view text) {
    // Only the opening quote goes through raw(); a second call would see that quote and put a
    // comma after it.
    raw("\"");
    for (std::size_t offset = 0; offset < text.size();) appendEscaped(m_text, utf8::next(text, offset));
    m_text += '"';
    return *this;
}

JsonWriter& JsonWriter::raw(std::string_view json) {
    separate();
    m_text += json;
    return *this;
}

std::string JsonWriter::str() const {
    // Closes from the inside out: after {"a":[1 the closers are "}]", and "]}" is appended. The
    // writer itself is unchanged and can go on.
    return m_text + std::string(m_closers.rbegin(), m_closers.rend());
}

void JsonWriter::separate() {
    // No comma at the very start or after an opening bracket or a colon. Text inside a string
    // cannot mislead this, since a finished string ends in its quote.
    if (!m_text.empty() && std::string_view("{[:").find(m_text.back()) == std::string_view::npos) m_text += ',';
}

}  // namespace engine
