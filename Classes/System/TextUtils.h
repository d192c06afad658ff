// Cutting texts apart and putting them together.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The decimal integer that the text starts with, after any blanks; 0 when there is none.
int leadingInteger(const std::string& text);

/// The pieces between any of the delimiter characters, without the empty ones.
std::vector<std::string> returnDelimStringData(const std::string& text, std::string_view delimiters);
std::vector<int> returnDelimData(const std::string& text, std::string_view delimiters);

/// "3,12,40": what returnDelimData reads back.
std::string joinIntegers(const std::vector<int>& values);

/// Keeps empty pieces, except one after a trailing delimiter.
std::vector<std::string> split(std::string_view text, char delimiter);

/// Replaces every occurrence in place, never looking inside a replacement, and returns a copy of the result.
std::string replace(std::string& text, std::string_view search, std::string_view replacement);

/// Reads "key:value,key:value".
std::map<std::string, std::string> changeHashData(std::string_view text);
std::string changeHashDataLine(const std::string& key, std::string_view text);

/// What follows the last "/".
std::string getFileNameOnly(std::string_view path);
