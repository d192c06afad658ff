#include "engine/text/LineBreaking.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "core/Fault.h"

namespace engine {
namespace {

/// A text that was measured to fit must not wrap over a rounding error.
constexpr float kSlack = 0.01f;

/// Strict rules keep small kana and the long vowel mark off the start of a line; phrases keep words together.
constexpr const char* kPhraseLocale = "ja@lb=strict;lw=phrase";
constexpr const char* kStrictLocale = "ja@lb=strict";

/// Opening a break iterator reads its rules and dictionary, which costs far more than breaking a label, so each
/// thread keeps one of each kind. Null if the library could not open it.
icu::BreakIterator* lineIterator(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(icu::BreakIterator::createLineInstance(icu::Locale(locale), status));
    if (U_FAILURE(status)) {
        reportFault(std::string("line breaking for ") + locale + " is not available: " + u_errorName(status));
        iterator.reset();
    }
    return iterator.release();
}

icu::BreakIterator* phraseIterator() {
    thread_local const std::unique_ptr<icu::BreakIterator> iterator(lineIterator(kPhraseLocale));
    return iterator.get();
}

icu::BreakIterator* strictIterator() {
    thread_local const std::unique_ptr<icu::BreakIterator> iterator(lineIterator(kStrictLocale));
    return iterator.get();
}

/// Raises to `kind` every letter where `iterator` lets a line start.
void mark(icu::BreakIterator* iterator, const icu::UnicodeString& text, std::span<const std::size_t> letterAt,
          LineStart kind, std::vector<LineStart>& starts) {
    if (!iterator) return;
    iterator->setText(text);
    for (int32_t place = iterator->first(); place != icu::BreakIterator::DONE; place = iterator->next()) {
        LineStart& start = starts[letterAt[place]];
        start = std::max(start, kind);
    }
}

bool isIdeograph(char32_t letter) {
    return u_hasBinaryProperty(static_cast<UChar32>(letter), UCHAR_IDEOGRAPHIC);
}

/// Where the next line starts when a line starts at `begin` and its paragraph ends at `end`.
std::size_t nextBreak(std::u32string_view letters, std::span<const LineStart> starts, std::span<const float> advances,
                      std::size_t begin, std::size_t end, float maxWidth) {
    float width = 0;
    for (std::size_t index = begin; index < end; ++index) {
        width += advances[index];
        if (width <= maxWidth + kSlack || index == begin || letters[index] == U' ') continue;
        for (const LineStart kind : {LineStart::BetweenPhrases, LineStart::InsidePhrase}) {
            for (std::size_t place = index; place > begin; --place) {
                if (starts[place] >= kind) return place;
            }
        }
        return index;
    }
    return end;
}

}  // namespace

std::vector<LineStart> lineStarts(std::u32string_view letters) {
    icu::UnicodeString text;
    std::vector<std::size_t> letterAt;
    letterAt.reserve(letters.size() + 1);
    for (std::size_t index = 0; index < letters.size(); ++index) {
        const char32_t letter = letters[index];
        const bool valid = letter < 0x110000 && (letter < 0xd800 || letter > 0xdfff);
        text.append(static_cast<UChar32>(valid ? letter : 0xfffd));
        letterAt.resize(text.length(), index);
    }
    letterAt.push_back(letters.size());

    std::vector<LineStart> starts(letters.size() + 1, LineStart::Never);
    // A phrase break that the strict rules lack is still a place where a line may start.
    mark(strictIterator(), text, letterAt, LineStart::InsidePhrase, starts);
    mark(phraseIterator(), text, letterAt, LineStart::BetweenPhrases, starts);
    starts.front() = LineStart::Never;
    // The dictionary splits compounds that it does not know, "萌|石", "戦利|品", as if they were phrases.
    for (std::size_t index = 1; index < letters.size(); ++index) {
        if (starts[index] == LineStart::BetweenPhrases && isIdeograph(letters[index - 1]) &&
            isIdeograph(letters[index])) {
            starts[index] = LineStart::InsidePhrase;
        }
    }
    return starts;
}

std::vector<TextLine> breakLines(std::u32string_view letters, std::span<const LineStart> starts,
                                 std::span<const float> advances, float maxWidth) {
    std::vector<TextLine> lines;
    for (std::size_t begin = 0; begin <= letters.size();) {
        const std::size_t paragraphEnd = std::min(letters.find(U'\n', begin), letters.size());
        const std::size_t next =
            maxWidth > 0 ? nextBreak(letters, starts, advances, begin, paragraphEnd, maxWidth) : paragraphEnd;
        const bool wrapped = next < paragraphEnd;
        std::size_t end = next;
        while (wrapped && end > begin && letters[end - 1] == U' ') --end;
        lines.push_back({begin, end, std::accumulate(advances.begin() + begin, advances.begin() + end, 0.0f)});
        begin = wrapped ? next : next + 1;
    }
    return lines;
}

std::vector<TextLine> breakLines(std::u32string_view letters, std::span<const float> advances, float maxWidth) {
    return breakLines(letters, maxWidth > 0 ? lineStarts(letters) : std::vector<LineStart>(), advances, maxWidth);
}

}  // namespace engine
