// Lists of numbers as master cells, requests and answers spell them: "3,0,12".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// Empty unless the whole text is one decimal integer.
std::optional<std::int64_t> parseInteger(std::string_view text);

/// The pieces that are not empty.
std::vector<std::string> splitAtCommas(const std::string& text);
/// Each piece is read as the game reads it: its leading digits, or 0.
std::vector<int> splitIntegers(const std::string& text);
std::string joinIntegers(const std::vector<int>& numbers);

}  // namespace server
