/*
 * Draws a label as textured stamps, one for each visible letter and, if wanted, one for its
 * outline. The stamps are made in pixels for one scale and kept between frames; draw() makes them
 * again when the scale or the atlas edition changes, or when a stale layout has reset the stored
 * scale to 0. Colours are applied only while drawing, so changing them leaves the stamps alone.
 */
#include "engine/text/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

/// Japanese letters fill a square that reaches this share of the font size below the baseline.
constexpr float kDescent = 0.12f;
constexpr float kLargestFontSize = 300;
constexpr float kWidestOutline = 24;

bool isControl(char32_t letter) {
    return letter < U' ';
}

/// Keeps a window being resized from filling the atlas with sizes that look alike.
float toQuarters(float pixels) {
    // For example, 27.9 becomes 28 and 27.6 becomes 27.5.
    return std::round(pixels * 4) / 4;
}

/// How much the text is magnified, in steps of √2: near enough to stay sharp, and a zoom needs only a few sizes.
float magnification(const Transform& transform) {
    const float scale = std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
    // A scale of 1.5 gives the step 1 and so 1.41. The clamp keeps the result between 0.25 and 2,
    // even for a scale of 0, so draw() does not divide by a magnification of 0.
    return std::exp2(std::clamp(std::round(2 * std::log2(scale)), -4.0f, 2.0f) / 2);
}

bool isUnscaled(const Transform& transform) {
    return std::abs(transform.a - 1) + std::abs(transform.d - 1) + std::abs(transform.b) < 0.001f;
}

}  // namespace

Text::Text(std::string_view text, float fontSize, const std::string& font) : m_font(font) {
    setFontSize(fontSize);
    setString(text);
}

void Text::setFontSize(float points) {
    // Keeps the size between 1 and 300; a NaN fails the comparison and becomes 1 as well.
    change(m_fontSize, points > 1 ? std::min(points, kLargestFontSize) : 1);
}

void Text::setOutline(Color color, float width) {
    m_outlineColor = color;
    change(m_outlineWidth, width > 0 ? std::min(width, kWidestOutline) : 0);
}

Label::Metrics Text::measure() const {
    Metrics metrics{{}, m_fontSize * m_lineSpacing, m_fontSize};
    const auto font = letters().empty() ? nullptr : Font::load(m_font);
    for (const char32_t letter : letters()) {
        // Control characters and a missing font add 0 rather than nothing, because the line
        // breaking needs one advance for each letter.
        metrics.advances.push_back(font && !isControl(letter) ? font->advance(letter) * m_fontSize : 0);
    }
    return metrics;
}

std::vector<Text::Stamp> Text::makeStamps(float scale, float outline) const {
    std::vector<Stamp> stamps;
    const auto font = Font::load(m_font);
    if (!font) return stamps;

    const Layout& placed = layout();
    const float fontSize = m_fontSize * placed.shrink;
    // Up from the bottom of the line: half the extra line spacing, then the descent. Size 24 with
    // spacing 1.25 gives 24 * (0.125 + 0.12) = 5.88.
    const float baseline = fontSize * ((m_lineSpacing - 1) / 2 + kDescent);
    for (std::size_t index = 0; index < letterCount(); ++index) {
        if (isControl(letters()[index])) continue;
        const auto glyph = GlyphAtlas::instance().glyph(*font, letters()[index], toQuarters(fontSize * scale),
                                                        toQuarters(outline * placed.shrink * scale));
        if (!glyph.page) continue;
        // The pen is rounded to whole pixels only when it is stored, from the exact layout
        // position, so rounding errors do not add up along a line.
        const Vec2 pen = (placed.positions[index] + Vec2(0, baseline)) * scale;
        stamps.push_back(
            {{glyph.page, {glyph.x, glyph.y, glyph.width, glyph.height}},
             {std::round(pen.x) + glyph.left, std::round(pen.y) + glyph.top - glyph.height, glyph.width, glyph.height},
             index,
             glyph.inColour});
    }
    // Page by page, so that they go in as few batches as can be.
    std::ranges::stable_sort(stamps, {}, [](const Stamp& stamp) { return stamp.picture.texture.get(); });
    return stamps;
}

void Text::draw(Canvas& canvas, const DrawState& state) {
    if (letters().empty()) return;
    const Rect lines = textBounds();
    // Outlines and parts of letters can reach past the line bounds, and must not vanish while they
    // are still in view.
    const float margin = m_outlineWidth + m_fontSize / 4;
    if (!canvas.canSee({lines.x - margin, lines.y - margin, lines.width + 2 * margin, lines.height + 2 * margin},
                       state)) {
        return;
    }

    const float scale = canvas.pixelScale() * magnification(state.transform);
    if (scale != m_stampScale || m_atlasEdition != GlyphAtlas::instance().edition()) {
        m_stampScale = scale;
        // Read before the stamps are made: if making them restarts the atlas, the next draw sees a
        // newer edition and makes them again.
        m_atlasEdition = GlyphAtlas::instance().edition();
        m_fills = makeStamps(scale, 0);
        m_outlines = m_outlineWidth > 0 ? makeStamps(scale, m_outlineWidth) : std::vector<Stamp>();
    }

    // Stamps are measured in pixels, so the grid undoes their scale: at 2 pixels to a point, each
    // is drawn at half size.
    Transform grid = state.transform * Transform{1 / scale, 0, 0, 1 / scale, 0, 0};
    if (isUnscaled(state.transform)) {
        const Vec2 origin = canvas.snap({grid.tx, grid.ty});
        grid.tx = origin.x;
        grid.ty = origin.y;
    }
    // All outlines go first, so that none covers a neighbouring letter.
    for (const Stamp& stamp : m_outlines) {
        // Just the alpha of the tint and the letter's opacity reach the outline. The stamps are
        // sorted by page, so the letter is found by its stored index.
        const Color fade(255, 255, 255, state.tint.a * letterOpacity(stamp.letter) / 255);
        canvas.drawPicture(stamp.picture, stamp.area, {grid, m_outlineColor * fade});
    }
    for (const Stamp& stamp : m_fills) {
        // An emoji keeps its colours, and only fades with the text.
        const Color tint = stamp.inColour ? Color(255, 255, 255, state.tint.a * letterOpacity(stamp.letter) / 255)
                                          : letterTint(stamp.letter, m_textColor * state.tint);
        canvas.drawPicture(stamp.picture, stamp.area, {grid, tint});
    }
}

}  // namespace engine
