// The cells of the master data are texts. These read them the same way wherever the data is used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace master {

/// The decimal integer that the text starts with, after any blanks; 0 when there is none. Too large a number reads
/// as the nearest that fits.
int leadingInteger(const std::string& text);
std::int64_t leadingInteger64(const std::string& text);

/// The decimal number that the text starts with, after any blanks or a plus sign, in every locale; 0 when there is
/// none.
float leadingDecimal(const std::string& text);

/// The pieces between any of the delimiter characters, without the empty ones: "3,,12," gives "3" and "12".
std::vector<std::string> splitCell(const std::string& text, std::string_view delimiters = ",");
/// Each piece read by leadingInteger.
std::vector<int> splitIntegers(const std::string& text, std::string_view delimiters = ",");

/// "3,12,40": what splitIntegers reads back.
std::string joinIntegers(const std::vector<int>& values);

}  // namespace master
