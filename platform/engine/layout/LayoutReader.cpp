/*
 * Turns JSON values into typed C++ values and keeps a readable path to each for error messages. A
 * reader made by indexing, elements() or members() gets a longer path and refers to the same error
 * string as its parent. Because fail() writes only into an empty string, the first problem
 * survives and reading carries on with fallbacks.
 */
#include "engine/layout/LayoutReader.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {
/// Far beyond any screen, and small enough to fit an int.
constexpr double kLargestNumber = 1e8;
}  // namespace

void LayoutReader::fail(const std::string& problem) const {
    if (m_error.empty()) m_error = m_place + ": " + problem;
}

void LayoutReader::expect(bool holds, const char* kind) const {
    if (exists() && !holds) fail(std::string("expected ") + kind);
}

float LayoutReader::number(float fallback) const {
    // The size test also counts as a type failure: 2e8 is a number, yet it gives the fallback and
    // an error.
    const bool usable = m_json.isNumber() && std::abs(m_json.asDouble()) <= kLargestNumber;
    expect(usable, "a number");
    return usable ? m_json.asFloat() : fallback;
}

bool LayoutReader::flag(bool fallback) const {
    expect(m_json.isBool(), "true or false");
    return m_json.asBool(fallback);
}

std::string LayoutReader::text(std::string_view fallback) const {
    expect(m_json.isString(), "a text");
    return m_json.asString(fallback);
}

Color LayoutReader::color(Color fallback) const {
    std::string digits = m_json.asString();
    if (digits.size() == 7) digits += "ff";
    unsigned rgba = 0;
    // Taken after the append, which lengthens the string and may move its buffer.
    const char* end = digits.data() + digits.size();
    // The length is tested first, so the indexing stays in range. Parsing must stop exactly at the
    // end, which rejects "#ff5c9z".
    const bool valid = digits.size() == 9 && digits[0] == '#' && std::from_chars(&digits[1], end, rgba, 16).ptr == end;
    expect(valid, "a colour such as \"#ff5c9a\"");
    if (!valid) return fallback;
    // "#ff5c9a" was extended to 0xff5c9aff: the shift leaves 0xff5c9a, and the cast below keeps
    // the low byte, 0xff, as alpha.
    Color color = Color::hex(static_cast<int>(rgba >> 8));
    color.a = static_cast<std::uint8_t>(rgba);
    return color;
}

std::vector<LayoutReader> LayoutReader::elements() const {
    // Content is written in Lua, where an empty list and an empty object are the same thing.
    expect(m_json.isArray() || (m_json.isObject() && m_json.size() == 0), "a list");
    std::vector<LayoutReader> readers;
    for (Json& element : m_json.elements()) {
        // The size before the insertion is the element's index, so the first one is named "[0]".
        readers.emplace_back(std::move(element), m_place + "[" + std::to_string(readers.size()) + "]", m_error);
    }
    return readers;
}

std::vector<std::pair<std::string, LayoutReader>> LayoutReader::members() const {
    // The mirror of elements(): an empty list passes as an object without members.
    expect(m_json.isObject() || (m_json.isArray() && m_json.size() == 0), "an object");
    std::vector<std::pair<std::string, LayoutReader>> readers;
    for (auto& [name, value] : m_json.members()) {
        readers.emplace_back(name, LayoutReader(std::move(value), m_place + "." + name, m_error));
    }
    return readers;
}

}  // namespace engine
