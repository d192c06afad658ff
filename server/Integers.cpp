/*
 * Converts text to a 64-bit integer, all or nothing.
 */
#include "server/Integers.h"

#include <charconv>

namespace server {

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first non-digit, so "12a" fails on the end check.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace server
