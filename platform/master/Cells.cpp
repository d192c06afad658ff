/*
 * Turns cell texts into numbers and lists, giving 0 where no number can be read; the int reader
 * narrows the 64-bit one, and integer lists go through splitCell piece by piece.
 */
#include "master/Cells.h"

#include <algorithm>
#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <charconv>
#include <climits>
#include <cstdlib>

namespace master {

int leadingInteger(const std::string& text) {
    // Clamping keeps the sign: "3000000000" reads as 2147483647, where a bare cast would give a
    // negative number.
    return static_cast<int>(std::clamp<std::int64_t>(leadingInteger64(text), INT_MIN, INT_MAX));
}

std::int64_t leadingInteger64(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

float leadingDecimal(const std::string& text) {
    // from_chars, unlike strtod, reads the same decimal point in every locale.
    const auto start = text.find_first_not_of(" \t+");
    double value = 0;
    // from_chars accepts neither blanks nor a plus sign, hence the skip above, and leaves value at
    // 0 when it finds no number.
    if (start != std::string::npos) std::from_chars(text.data() + start, text.data() + text.size(), value);
    return static_cast<float>(value);
}

std::vector<std::string> splitCell(const std::string& text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    boost::split(pieces, text, boost::is_any_of(delimiters));
    // An empty text splits into one empty piece, so without this an empty cell would count as a
    // list of one.
    std::erase(pieces, "");
    return pieces;
}

std::vector<int> splitIntegers(const std::string& text, std::string_view delimiters) {
    std::vector<int> values;
    for (const std::string& piece : splitCell(text, delimiters)) values.push_back(leadingInteger(piece));
    return values;
}

std::string joinIntegers(const std::vector<int>& values) {
    std::string text;
    for (int value : values) {
        if (!text.empty()) text += ',';
        text += std::to_string(value);
    }
    return text;
}

}  // namespace master
