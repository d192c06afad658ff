/*
 * Turns a string into letter positions, lazily and with a cache. Setters that affect the layout
 * drop it through invalidate(), and the next call of layout() measures, picks a shrink factor,
 * breaks the lines and places each letter, with y growing upwards. Letter colours and opacities
 * lie outside the layout, so changing them costs no new one.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "core/Utf8.h"
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShrink = 0.3f;

// Needs at least one line, which breakLines() gives even for an empty text.
float widest(const std::vector<TextLine>& lines) {
    return std::ranges::max(lines, {}, &TextLine::width).width;
}

/// The share of the spare room that comes before the text: none, half or all.
float leadingShare(auto alignment) {
    // Relies on the order of both enums: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<int>(alignment) / 2.0f;
}

}  // namespace

Label::Label() {
    setAnchor(kCenter);
}

void Label::setString(std::string_view text) {
    if (text == m_string) return;
    m_string = text;
    m_letters = utf8::decode(m_string);
    m_starts.clear();
    m_styles.clear();
    invalidate();
}

void Label::setLetterColor(std::size_t index, Color color) {
    m_styles.resize(m_letters.size());
    if (index < m_styles.size()) m_styles[index].color = color;
}

void Label::setLetterOpacity(std::size_t index, int opacity) {
    m_styles.resize(m_letters.size());
    if (index < m_styles.size()) m_styles[index].opacity = std::clamp(opacity, 0, 255);
}

Color Label::letterTint(std::size_t index, Color usual) const {
    const auto [color, opacity] = style(index);
    const Color shown = color.value_or(usual);
    // The letter's own colour replaces red, green and blue only; alpha comes from the usual
    // colour, so 200 at opacity 128 gives about 100.
    return {shown.r, shown.g, shown.b, usual.a * opacity / 255};
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    change(m_horizontal, horizontal);
    change(m_vertical, vertical);
}

Vec2 Label::letterPosition(std::size_t index) const {
    return layout().positions[std::min(index, m_letters.size())];
}

void Label::invalidate() {
    m_layout.reset();
    layoutChanged();
}

const Label::Layout& Label::layout() const {
    if (!m_layout) m_layout = arrange();
    return *m_layout;
}

std::vector<TextLine> Label::lines(const Metrics& metrics, float shrink) const {
    // The advances are unshrunk, so the box is widened instead: 200 at a shrink of 0.5 wraps at
    // 400. A width of 0 means no wrapping.
    const float width = m_wraps ? m_box.width / shrink : 0;
    if (width > 0 && m_starts.empty()) m_starts = lineStarts(m_letters);
    return breakLines(m_letters, m_starts, metrics.advances, width);
}

// Tries 1, 0.96, 0.92 and so on, breaking the lines anew each time, since smaller letters wrap
// elsewhere. If nothing fits, the result is about 0.29, the first step below the limit, and the
// text may still overflow.
float Label::shrinkFactor(const Metrics& metrics) const {
    float shrink = 1;
    for (; m_shrinks && shrink > kSmallestShrink; shrink *= kShrinkStep) {
        const auto lines = this->lines(metrics, shrink);
        const float height = (lines.size() - 1) * metrics.lineHeight + metrics.letterHeight;
        const bool tooWide = m_box.width > 0 && widest(lines) * shrink > m_box.width + 0.5f;
        const bool tooTall = m_box.height > 0 && height * shrink > m_box.height + 0.5f;
        if (!tooWide && !tooTall) break;
    }
    return shrink;
}

Label::Layout Label::arrange() const {
    const Metrics metrics = measure();
    const float shrink = shrinkFactor(metrics);
    const auto lines = this->lines(metrics, shrink);
    const float lineHeight = metrics.lineHeight * shrink;
    const Size text(widest(lines) * shrink, lines.size() * lineHeight);
    const Size size(m_box.width > 0 ? m_box.width : text.width, m_box.height > 0 ? m_box.height : text.height);
    const auto leftOf = [&](float width) { return (size.width - width) * leadingShare(m_horizontal); };
    // A box 100 high with 60 of text centred gives 100 - 40 * 0.5 = 80, so the lines fill 80 down
    // to 20.
    const float top = size.height - (size.height - text.height) * leadingShare(m_vertical);

    Layout layout{size, {Vec2(leftOf(text.width), top - text.height), text}, static_cast<int>(lines.size()), shrink};
    for (std::size_t line = 0; line < lines.size(); ++line) {
        Vec2 pen(leftOf(lines[line].width * shrink), top - (line + 1) * lineHeight);
        // Runs on over the spaces or line feed dropped at the break, which get the place at the
        // line's end, and on the last line one further for the caret. That makes letterCount() + 1
        // positions.
        const std::size_t next = line + 1 < lines.size() ? lines[line + 1].begin : m_letters.size() + 1;
        for (std::size_t index = lines[line].begin; index < next; ++index) {
            layout.positions.push_back(pen);
            if (index < lines[line].end) pen.x += metrics.advances[index] * shrink;
        }
    }
    return layout;
}

}  // namespace engine
