/*
 * Measures and draws text made from pictures of letters. readFont() turns a font file into glyphs,
 * measure() gives the advance of each letter, and draw() puts the pictures at the positions that
 * layout() returns. Texts with the same font can share one font object, and measure() adds a blank
 * to it for any letter it lacks.
 */
#include "engine/text/BitmapText.h"

#include <unordered_map>

#include "core/Fault.h"
#include "core/Utf8.h"
#include "engine/render/AssetCache.h"
#include "engine/render/AssetJson.h"
#include "engine/render/Canvas.h"

namespace engine {

struct BitmapFont {
    struct Glyph {
        Picture picture;
        float advance = 0;
    };

    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

namespace {

/// Of the line height, for a font that has no space of its own.
constexpr float kSpaceWidth = 0.3f;

std::shared_ptr<BitmapFont> readFont(const std::string& file) {
    const Json json = readAssetJson(file);
    const Picture image = json ? Picture::loadBeside(file, json["image"].asString()) : Picture();
    if (!image) return nullptr;

    auto font = std::make_shared<BitmapFont>();
    font->lineHeight = json["lineHeight"].asFloat();
    if (font->lineHeight <= 0 || !json["glyphs"].isObject()) {
        reportFault(file + ": \"lineHeight\" or \"glyphs\" is missing");
        return nullptr;
    }
    for (const auto& [name, glyph] : json["glyphs"].members()) {
        const std::u32string letter = utf8::decode(name);
        const Picture picture = image.checkedPart(glyph);
        // One bad entry, such as "10" with its two letters, rejects the whole font.
        if (letter.size() != 1 || !picture) {
            reportFault(file + ": glyph \"" + name + "\" is not one letter with a rectangle inside the image");
            return nullptr;
        }
        font->glyphs[letter[0]] = {picture, glyph["advance"].asFloat(picture.rect.width)};
    }
    // try_emplace keeps a space that the file defines; otherwise a line height of 48 gives a blank
    // 14.4 wide. The line break gets a blank of no width, so measure() does not report it as
    // missing.
    font->glyphs.try_emplace(U' ', Picture(), font->lineHeight * kSpaceWidth);
    font->glyphs.try_emplace(U'\n');
    return font;
}

}  // namespace

BitmapText::BitmapText(const std::string& font, std::string_view text) {
    setFont(font);
    setString(text);
}

bool BitmapText::setFont(const std::string& file) {
    static AssetCache<BitmapFont> s_fonts;
    if (file != m_fontName) {
        // The name is kept even when loading fails, so setting the same broken file again does not
        // retry it and still returns false.
        m_fontName = file;
        change(m_font, s_fonts.get(file, readFont));
    }
    return m_font != nullptr;
}

Label::Metrics BitmapText::measure() const {
    if (!m_font) return Label::measure();
    Metrics metrics{{}, m_font->lineHeight, m_font->lineHeight};
    for (const char32_t letter : letters()) {
        // The blank stays in the font, so a missing letter is reported once and not at each
        // measuring.
        const auto [glyph, isMissing] = m_font->glyphs.try_emplace(letter);
        if (isMissing)
            reportFault(m_fontName + ": no glyph for \"" + utf8::encode({&letter, 1}) + "\" in " + describe());
        metrics.advances.push_back(glyph->second.advance);
    }
    return metrics;
}

void BitmapText::draw(Canvas& canvas, const DrawState& state) {
    if (!m_font) return;
    const Layout& placed = layout();
    for (std::size_t index = 0; index < letterCount(); ++index) {
        const auto& [picture, advance] = m_font->glyphs.at(letters()[index]);
        // A picture 36 wide on an advance of 30 gets a margin of -3 and juts out equally on both
        // sides; at a shrink of 0.5 that becomes -1.5.
        const Vec2 margin = Vec2(advance, m_font->lineHeight) / 2 - picture.size().half();
        const Rect area(placed.positions[index] + margin * placed.shrink,
                        {picture.rect.width * placed.shrink, picture.rect.height * placed.shrink});
        canvas.drawPicture(picture.part({m_imageOffset, picture.size()}), area,
                           {state.transform, letterTint(index, state.tint)});
    }
}

}  // namespace engine
