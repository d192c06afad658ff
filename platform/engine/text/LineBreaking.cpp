#include "engine/text/LineBreaking.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"。、，．・：；！？」』）】〕〉》］｝”’ー〜～…‥々ゝゞヽヾ％♪"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ.,:;!?)]}%";
constexpr std::u32string_view kNeverLast = U"「『（【〔〈《［｛“‘([{";

/// A text that was measured to fit must not wrap over a rounding error.
constexpr float kSlack = 0.01f;

bool isWordLetter(char32_t letter) {
    return letter > U' ' && letter < 0x7f && letter != U'/';
}

/// A number keeps the counter after it: "1日", "50枚".
bool isDigit(char32_t letter) {
    return (letter >= U'0' && letter <= U'9') || (letter >= U'０' && letter <= U'９');
}

/// Kanji that stand together mostly make one word, "今日", "行動力", and so stay on one line.
bool isKanji(char32_t letter) {
    return (letter >= 0x3400 && letter <= 0x4dbf) || (letter >= 0x4e00 && letter <= 0x9fff) ||
           (letter >= 0xf900 && letter <= 0xfaff);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (isDigit(before) && after > U' ') return false;
    if (isKanji(before) && isKanji(after)) return false;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return !isWordLetter(before) || !isWordLetter(after);
}

/// Where the next line starts when a line starts at `begin` and its paragraph ends at `end`.
std::size_t nextBreak(std::u32string_view letters, std::span<const float> advances, std::size_t begin, std::size_t end,
                      float maxWidth) {
    float width = 0;
    for (std::size_t index = begin; index < end; ++index) {
        width += advances[index];
        if (width <= maxWidth + kSlack || index == begin || letters[index] == U' ') continue;
        for (std::size_t place = index; place > begin; --place) {
            if (mayBreakBetween(letters[place - 1], letters[place])) return place;
        }
        return index;
    }
    return end;
}

}  // namespace

std::vector<TextLine> breakLines(std::u32string_view letters, std::span<const float> advances, float maxWidth) {
    std::vector<TextLine> lines;
    for (std::size_t begin = 0; begin <= letters.size();) {
        const std::size_t paragraphEnd = std::min(letters.find(U'\n', begin), letters.size());
        const std::size_t next =
            maxWidth > 0 ? nextBreak(letters, advances, begin, paragraphEnd, maxWidth) : paragraphEnd;
        const bool wrapped = next < paragraphEnd;
        std::size_t end = next;
        while (wrapped && end > begin && letters[end - 1] == U' ') --end;
        lines.push_back({begin, end, std::accumulate(advances.begin() + begin, advances.begin() + end, 0.0f)});
        begin = wrapped ? next : next + 1;
    }
    return lines;
}

}  // namespace engine
