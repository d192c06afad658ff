// UTF-8 text by characters (code points). Each byte that is not valid UTF-8 counts as one U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

/// The character that starts at byte `offset` (< text.size()); moves `offset` past it.
char32_t next(std::string_view text, std::size_t& offset);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
void append(std::string& text, char32_t character);

bool isValid(std::string_view text);
std::size_t length(std::string_view text);

/// The first `count` characters, or all of a shorter text.
std::string prefix(std::string_view text, std::size_t count);
/// Up to `count` characters from character `first` on.
std::string substring(std::string_view text, std::size_t first, std::size_t count = std::string::npos);

}  // namespace engine::utf8
