/*
 * Reads typed values out of a request's JSON object. Integers go through number and inRange,
 * strings through text, and the list readers build on these. A failed check ends in refuseMember,
 * which does not return, so callers can use the result unchecked.
 */
#include "server/Params.h"

#include <algorithm>

#include "core/Utf8.h"
#include "master/Cells.h"
#include "server/Integers.h"
#include "server/Refusal.h"

namespace server {

namespace {

constexpr std::size_t kMaxListLength = 256;

[[noreturn]] void refuseMember(const std::string& name) {
    refuse("送信内容が正しくありません。(" + name + ")", Status::BadRequest);
}

std::int64_t inRange(const std::string& name, std::optional<std::int64_t> number, std::int64_t min, std::int64_t max) {
    // Empty means the value could not be read as an integer; it must be tested before the
    // dereferences.
    if (!number || *number < min || *number > max) refuseMember(name);
    return *number;
}

}  // namespace

Params::Params(const std::string& text) : m_json(engine::Json::parse(text)) {
    if (!m_json.isObject()) refuseMember("JSON");
}

int Params::integer(const std::string& name, int min, int max) const {
    // The cast loses nothing, since min and max are ints.
    return static_cast<int>(number(name, min, max));
}

std::int64_t Params::time(const std::string& name) const {
    return number(name, INT64_MIN, INT64_MAX);
}

std::string Params::text(const std::string& name, std::size_t maxLength) const {
    const auto text = m_json[name].toString();
    if (!text || !engine::utf8::isValid(*text) || engine::utf8::length(*text) > maxLength) refuseMember(name);
    // Unsigned, because the bytes of multibyte characters may be negative as plain char and would
    // then count as control characters.
    if (std::ranges::any_of(*text, [](unsigned char c) { return c < ' '; })) refuseMember(name);
    return *text;
}

std::vector<int> Params::commaList(const std::string& name, int min, int max) const {
    std::vector<int> numbers;
    for (const std::string& piece : master::splitCell(text(name, SIZE_MAX))) {
        numbers.push_back(static_cast<int>(inRange(name, parseInteger(piece), min, max)));
    }
    if (numbers.size() > kMaxListLength) refuseMember(name);
    return numbers;
}

std::vector<int> Params::integers(const std::string& prefix) const {
    std::vector<int> numbers;
    for (const std::string& name : numberedNames(prefix)) numbers.push_back(integer(name));
    return numbers;
}

std::vector<std::string> Params::texts(const std::string& prefix) const {
    std::vector<std::string> texts;
    for (const std::string& name : numberedNames(prefix)) texts.push_back(text(name));
    return texts;
}

std::int64_t Params::number(const std::string& name, std::int64_t min, std::int64_t max) const {
    const engine::Json value = m_json[name];
    return inRange(name, value.isString() ? parseInteger(value.asString()) : value.toInt64(), min, max);
}

std::vector<std::string> Params::numberedNames(const std::string& prefix) const {
    std::vector<std::string> names;
    // The count so far is the next index: with p0, p1 and p3 present, p0 and p1 are returned and
    // p3 is ignored.
    for (std::string name; has(name = prefix + std::to_string(names.size()));) {
        // Reached only when a further member exists, so 256 members pass and a 257th is refused.
        if (names.size() == kMaxListLength) refuseMember(name);
        names.push_back(name);
    }
    return names;
}

}  // namespace server
