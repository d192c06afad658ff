// Cutting texts apart and putting them together.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Keeps empty pieces, except one after a trailing delimiter.
std::vector<std::string> split(std::string_view text, char delimiter);

/// Replaces every occurrence in place, never looking inside a replacement, and returns a copy of the result.
std::string replace(std::string& text, std::string_view search, std::string_view replacement);

/// Reads "key:value,key:value".
std::map<std::string, std::string> changeHashData(std::string_view text);
std::string changeHashDataLine(const std::string& key, std::string_view text);

/// What follows the last "/".
std::string getFileNameOnly(std::string_view path);
