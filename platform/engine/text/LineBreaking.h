// Where the lines of a text end, by the rules of Japanese typesetting.
#pragma once

#include <cstddef>
#include <cstdint>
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

/// Whether a line may start at a letter: not at all, only inside a phrase too wide for a line, or between phrases.
enum class LineStart : std::uint8_t { Never, InsidePhrase, BetweenPhrases };

/// For each letter, whether a line may start there, and one more entry for the end. No line starts with closing
/// punctuation or a small kana and none ends with an opening bracket; words, phrases ("カプセルを", "3つ"), runs of
/// kanji ("萌石", "攻撃力"), Latin words and numbers with their counters ("11回") stay whole. Depends on the letters
/// alone, so a text that is laid out at several widths needs it once.
std::vector<LineStart> lineStarts(std::u32string_view letters);

/// Breaks at every line feed and, unless `maxWidth` is 0, wherever a line would grow wider than that: between
/// phrases, or inside a phrase that is itself wider than a line, and between any two letters if nothing else fits.
/// `advances` has the width of each letter and `starts` is what lineStarts() gave for `letters`.
std::vector<TextLine> breakLines(std::u32string_view letters, std::span<const LineStart> starts,
                                 std::span<const float> advances, float maxWidth);
std::vector<TextLine> breakLines(std::u32string_view letters, std::span<const float> advances, float maxWidth);

}  // namespace engine
