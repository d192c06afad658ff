#include "server/CommaList.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

namespace server {

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, ',');) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

std::vector<int> splitIntegers(const std::string& text) {
    std::vector<int> numbers;
    for (const std::string& piece : splitAtCommas(text)) numbers.push_back(std::atoi(piece.c_str()));
    return numbers;
}

std::string joinIntegers(const std::vector<int>& numbers) {
    std::string text;
    for (int number : numbers) {
        if (!text.empty()) text += ',';
        text += std::to_string(number);
    }
    return text;
}

}  // namespace server
