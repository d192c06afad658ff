/*
 * Reads a single integer strictly and leaves lists to the master cell functions, with a comma as
 * separator.
 */
#include "server/CommaList.h"

#include <charconv>

#include "master/Cells.h"

namespace server {

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12a" stops at the a and gives nothing, as do empty text, a leading plus and numbers beyond
    // 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::vector<std::string> splitAtCommas(const std::string& text) {
    return master::splitCell(text, ",");
}

std::vector<int> splitIntegers(const std::string& text) {
    return master::splitIntegers(text, ",");
}

std::string joinIntegers(const std::vector<int>& numbers) {
    return master::joinIntegers(numbers);
}

}  // namespace server
