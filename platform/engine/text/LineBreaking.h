// Where the lines of a text end, by the rules of Japanese typesetting.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// The letters from `begin` up to `end`, without the line feed or the spaces at which the line was broken.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// Breaks at every line feed and, unless `maxWidth` is 0, wherever a line would grow wider than that.
/// No line starts with closing punctuation or a small kana, none ends with an opening bracket, and Latin words,
/// numbers and runs of kanji stay whole, unless such a run is itself wider than a line. `advances` has the width of
/// each letter.
std::vector<TextLine> breakLines(std::u32string_view letters, std::span<const float> advances, float maxWidth);

}  // namespace engine
