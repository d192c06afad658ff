/*
 * Reads fonts with FreeType and turns letters into widths and pixel shapes. advance() and shape()
 * both pass a letter through standIn() and then faceFor(), so the width and the picture come from
 * the same face. That face holds either outlines, rendered at the size asked for, or colour
 * pictures, scaled from a fixed size. Fonts are shared through load(), and each opens its fallback
 * and emoji fonts only when a letter calls for them.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Fault.h"
#include "engine/render/AssetCache.h"

namespace engine {
namespace {

/// Of the font size.
constexpr float kFallbackThickening = 0.045f;
constexpr const char* kEmojiFont = "emoji.ttf";
/// From here on, the emoji font's pictures come before the fallback's black shapes.
constexpr char32_t kFirstPictograph = 0x1F000;

int s_lastFontId = 0;

/// A full-width Latin letter or digit that the face lacks looks better in its plain form than in another typeface.
char32_t standIn(FT_Face face, char32_t letter) {
    // For U+FF21 this gives U+0041, the plain A. A letter below the full-width block wraps round
    // to a huge unsigned value, so the test against 0x80 rejects it and also keeps isalnum() in
    // its valid range.
    const char32_t plain = letter - (U'Ａ' - U'A');
    const bool isFullWidth = plain < 0x80 && std::isalnum(static_cast<int>(plain));
    return isFullWidth && FT_Get_Char_Index(face, letter) == 0 ? plain : letter;
}

/// Whether the pixel is fully covered and so are its four neighbours.
bool isInterior(const GlyphShape& shape, int x, int y) {
    if (x == 0 || y == 0 || x == shape.width - 1 || y == shape.height - 1) return false;
    const std::uint8_t* pixel = &shape.coverage[y * shape.width + x];
    return (pixel[0] & pixel[-1] & pixel[1] & pixel[-shape.width] & pixel[shape.width]) == 255;
}

bool isInColour(FT_Face face) {
    return FT_HAS_COLOR(face) && !FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0;
}

/// An emoji comes as one picture of a fixed size, which is scaled to the letter's size by averaging.
GlyphShape colourShape(FT_Face face, char32_t letter, float pixelSize) {
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Char(face, letter, FT_LOAD_COLOR) != 0) return {};
    const FT_GlyphSlot glyph = face->glyph;
    const FT_Bitmap& bitmap = glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) return {};
    // The pictures are made for y_ppem pixels to the em: at a pixelSize of 32 and a y_ppem of 128,
    // a picture 136 wide becomes 34 wide.
    const float scale = pixelSize / face->size->metrics.y_ppem;
    GlyphShape shape{static_cast<int>(std::lround(glyph->bitmap_left * scale)),
                     static_cast<int>(std::lround(glyph->bitmap_top * scale)),
                     std::max(1, static_cast<int>(std::lround(bitmap.width * scale))),
                     std::max(1, static_cast<int>(std::lround(bitmap.rows * scale)))};
    for (int y = 0; y < shape.height; ++y) {
        const int top = static_cast<int>(y * bitmap.rows / shape.height);
        // When 10 rows are enlarged to 20, both bounds of pixel row 0 come out as 0; the max keeps
        // one row, or count would be zero in the division below.
        const int bottom = std::max(top + 1, static_cast<int>((y + 1) * bitmap.rows / shape.height));
        for (int x = 0; x < shape.width; ++x) {
            const int left = static_cast<int>(x * bitmap.width / shape.width);
            const int right = std::max(left + 1, static_cast<int>((x + 1) * bitmap.width / shape.width));
            int sum[4] = {};
            for (int row = top; row < bottom; ++row) {
                const std::uint8_t* bgra = bitmap.buffer + row * bitmap.pitch + left * 4;
                for (int column = left; column < right; ++column, bgra += 4) {
                    for (int channel = 0; channel < 4; ++channel) sum[channel] += bgra[channel];
                }
            }
            const int count = (bottom - top) * (right - left);
            const auto mean = [&](int channel) { return static_cast<std::uint8_t>(sum[channel] / count); };
            // FreeType stores blue first, with the colours already multiplied by alpha, so a plain
            // mean per channel is enough. Alpha doubles as coverage, which lets widened() work on
            // an emoji too.
            shape.colors.push_back({mean(2), mean(1), mean(0), mean(3)});
            shape.coverage.push_back(mean(3));
        }
    }
    return shape;
}

}  // namespace

// Growing the pixels, unlike stroking the contours, leaves no pinholes where the strokes of a dense kanji crowd.
GlyphShape GlyphShape::widened(float radius) const {
    if (coverage.empty()) return {};
    const int margin = static_cast<int>(std::ceil(radius));
    GlyphShape wide{left - margin, top + margin, width + 2 * margin, height + 2 * margin};
    wide.coverage.resize(wide.width * wide.height);

    const int side = 2 * margin + 1;
    std::vector<int> brush(side * side);
    for (int index = 0; index < side * side; ++index) {
        // What a pixel's coverage gains or loses at this distance. With a radius of 1.5, a full
        // pixel (255) loses 128 at distance 2 and leaves 127 there, a half-covered edge; at
        // distance 1 it gains 128 and is capped at 255.
        brush[index] = std::lround(255 * (radius - std::hypot(index % side - margin, index / side - margin)));
    }

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int covered = coverage[y * width + x];
            if (covered == 0) continue;
            // Pixels at the edge push the shape outwards, so an interior one just fills its own
            // place and skips the brush.
            if (isInterior(*this, x, y)) {
                wide.coverage[(y + margin) * wide.width + x + margin] = 255;
                continue;
            }
            for (int row = 0; row < side; ++row) {
                std::uint8_t* target = &wide.coverage[(y + row) * wide.width + x];
                const int* reach = &brush[row * side];
                for (int column = 0; column < side; ++column) {
                    // Keeps the strongest coverage: overlapping brushes do not add up, and a
                    // negative sum leaves the target as it was.
                    target[column] = std::clamp<int>(reach[column] + covered, target[column], 255);
                }
            }
        }
    }
    return wide;
}

std::shared_ptr<Font> Font::load(const std::string& name) {
    static AssetCache<Font> s_fonts;
    // The same file goes by several names; keyed by its path, they all share one set of glyphs.
    const std::string path = FileSearch::instance().fullPath(name);
    return s_fonts.get(path.empty() ? name : path, [](const std::string& file) -> std::shared_ptr<Font> {
        auto bytes = FileSearch::instance().read(file);
        auto font = bytes ? std::make_shared<Font>(file, std::move(*bytes)) : nullptr;
        if (font && font->m_face) return font;
        // The move empties the string but not the optional, so bytes still tells a broken file
        // from a missing one.
        reportFault(file + (bytes ? ": not a TrueType font, or cut off" : ": no such font"));
        return nullptr;
    });
}

// FreeType reads m_bytes for as long as the face lives and makes no copy. m_face stays null unless
// the face is usable; a charmap is required because letters are looked up by character code.
Font::Font(std::string path, std::string bytes)
    : m_id(++s_lastFontId), m_path(std::move(path)), m_bytes(std::move(bytes)) {
    const auto* data = reinterpret_cast<const FT_Byte*>(m_bytes.data());
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&m_library) != 0) return;
    if (FT_New_Memory_Face(m_library, data, static_cast<FT_Long>(m_bytes.size()), 0, &face) != 0) return;
    if ((FT_IS_SCALABLE(face) || isInColour(face)) && face->charmap) m_face = face;
}

Font::~Font() {
    // Closes the faces opened from this library too, while m_bytes still exists.
    FT_Done_FreeType(m_library);
}

FT_Face Font::faceFor(char32_t letter) {
    if (FT_Get_Char_Index(m_face, letter) != 0) return m_face;
    // The emoji font is large, so it is read only for a letter that neither of the others has, or for a pictograph.
    const auto has = [letter](const Font* font) { return font && FT_Get_Char_Index(font->m_face, letter) != 0; };
    // U+1F600 asks the emoji font first, while U+2764 asks the fallback first. If neither has the
    // letter, the font's own face is returned and shows its mark for a missing glyph.
    const bool pictograph = letter >= kFirstPictograph;
    if (pictograph && has(emoji())) return m_emoji->m_face;
    if (has(fallback())) return m_fallback->m_face;
    if (!pictograph && has(emoji())) return m_emoji->m_face;
    return m_face;
}

const Font* Font::fallback() {
    if (!m_fallback) m_fallback = beside(m_path.substr(0, m_path.rfind('.')) + ".fallback.ttf");
    return m_fallback.get();
}

const Font* Font::emoji() {
    if (!m_emoji) m_emoji = beside(m_path.substr(0, m_path.rfind('/') + 1) + kEmojiFont);
    return m_emoji.get();
}

std::shared_ptr<Font> Font::beside(const std::string& path) const {
    // The emoji font must not load itself: it would own itself and never be freed. exists() is
    // asked before load() so that an absent optional file is not reported as a fault.
    return path != m_path && FileSearch::instance().exists(path) ? load(path) : nullptr;
}

bool Font::hasLetter(char32_t letter) {
    return FT_Get_Char_Index(faceFor(letter), letter) != 0;
}

float Font::advance(char32_t letter) {
    if (const auto known = m_advances.find(letter); known != m_advances.end()) return known->second;
    const char32_t shown = standIn(m_face, letter);
    const FT_Face face = faceFor(shown);
    if (isInColour(face)) {
        // Its only size is that of its pictures, and it has no units to the em.
        if (FT_Select_Size(face, 0) != 0 || FT_Load_Char(face, shown, FT_LOAD_COLOR) != 0) return 0;
        // advance.x is in 64ths of a pixel: 8704 is 136 pixels, and at 128 pixels to the em the
        // result is 1.0625.
        return m_advances[letter] = face->glyph->advance.x / 64.0f / face->size->metrics.y_ppem;
    }
    FT_Fixed units = 0;
    // Without scaling, the width is in font units, whatever size shape() last set: 1024 of 2048
    // units gives 0.5.
    FT_Get_Advance(face, FT_Get_Char_Index(face, shown), FT_LOAD_NO_SCALE, &units);
    return m_advances[letter] = static_cast<float>(units) / face->units_per_EM;
}

GlyphShape Font::shape(char32_t letter, float pixelSize) {
    letter = standIn(m_face, letter);
    const FT_Face face = faceFor(letter);
    if (isInColour(face)) return colourShape(face, letter, pixelSize);
    const FT_GlyphSlot glyph = face->glyph;
    const FT_F26Dot6 size = std::lround(pixelSize * 64);
    if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0) return {};
    if (FT_Load_Char(face, letter, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return {};
    if (face != m_face) {
        const FT_Pos thickening = std::lround(size * kFallbackThickening);
        FT_Outline_Embolden(&glyph->outline, thickening);
        // At 32 pixels the thickening is 92 64ths, about 1.4 pixels. Emboldening grows the outline
        // up and to the right, so it is moved back by half of that to stay centred.
        FT_Outline_Translate(&glyph->outline, -thickening / 2, -thickening / 2);
    }
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = glyph->bitmap;
    GlyphShape shape{glyph->bitmap_left, glyph->bitmap_top, static_cast<int>(bitmap.width),
                     static_cast<int>(bitmap.rows)};
    for (int y = 0; y < shape.height; ++y) {
        const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        // The next load overwrites the glyph slot, so the pixels are copied out, row by row
        // because the pitch may exceed the width.
        shape.coverage.insert(shape.coverage.end(), row, row + shape.width);
    }
    return shape;
}

}  // namespace engine
