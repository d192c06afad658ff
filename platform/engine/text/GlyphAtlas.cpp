/*
 * Keeps rendered letters in shared textures and answers repeated requests from a map. A miss asks
 * the font for a shape, finds a shelf of matching height with room left, and copies the pixels
 * there; new shelves are opened one after another on the current page. At the page limit, map and
 * shelves are dropped together and the edition goes up, which tells callers to ask again.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// The first screens show a few letters, which need not wait for a whole page to be cleared and sent to the GPU.
constexpr int kFirstPageRows = 128;
constexpr int kMaxPages = 6;
constexpr int kBorder = 1;
constexpr int kShelfStep = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas s_atlas;
    return s_atlas;
}

GlyphAtlas::Glyph GlyphAtlas::glyph(Font& font, char32_t letter, float pixelSize, float outline) {
    const std::tuple key(font.id(), letter, pixelSize, outline);
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return known->second;
    const GlyphShape shape = font.shape(letter, pixelSize);
    const Glyph placed = place(outline > 0 ? shape.widened(outline) : shape);
    // Stored only now, because place() can reach addPage(), which may clear the map. An empty
    // result is kept too, so a letter without a shape is not shaped again.
    m_glyphs[key] = placed;
    return placed;
}

GlyphAtlas::Glyph GlyphAtlas::place(const GlyphShape& shape) {
    const int width = shape.width + 2 * kBorder;
    const int height = shape.height + 2 * kBorder;
    if (shape.coverage.empty() || width > kPageSide || height > kPageSide) return {};

    Shelf& shelf = shelfFor(width, height);
    const bool inColour = !shape.colors.empty();
    // The offsets move out by the border as well, so the letter itself stays where the pen puts
    // it.
    const Glyph placed{shelf.page,           shelf.used,          shelf.y, width, height,
                       shape.left - kBorder, shape.top + kBorder, inColour};
    shelf.used += width;

    Bitmap& page = shelf.page->edit({placed.y, placed.y + height});
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const std::size_t index = y * shape.width + x;
            const std::uint8_t covered = shape.coverage[index];
            page.at(placed.x + kBorder + x, placed.y + kBorder + y) =
                inColour ? shape.colors[index] : Pixel{covered, covered, covered, covered};
        }
    }
    return placed;
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    // Rounding up lets similar heights share a shelf: 17 and 23 both become 24.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == height && shelf.used + width <= kPageSide) return shelf;
    }
    if (!m_page || m_pageUsed + height > m_page->height()) addPage();
    m_shelves.push_back({m_page, m_pageUsed, height});
    m_pageUsed += height;
    return m_shelves.back();
}

void GlyphAtlas::addPage() {
    if (m_pageCount == kMaxPages) {
        m_glyphs.clear();
        m_shelves.clear();
        m_pageCount = 0;
        ++m_edition;
    }
    // A restart raises the edition first, so its first page has the full height.
    m_page = Texture::blank(kPageSide, m_pageCount == 0 && m_edition == 1 ? kFirstPageRows : kPageSide);
    m_pageUsed = 0;
    ++m_pageCount;
}

}  // namespace engine
