// Letters and their outlines as white shapes on a few shared pages, so that all texts draw in the same batches.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Font;
struct GlyphShape;

class GlyphAtlas {
public:
    /// In pixels, with a clear border of one pixel included. A letter without a shape has no page.
    struct Glyph {
        std::shared_ptr<Texture> page;
        int x = 0, y = 0, width = 0, height = 0;
        int left = 0;           ///< From the pen to the left edge.
        int top = 0;            ///< From the baseline up to the top edge.
        bool inColour = false;  ///< An emoji, drawn in its own colours.
    };

    static GlyphAtlas& instance();

    /// The letter itself when `outline` is 0, else its shape grown by that many pixels.
    Glyph glyph(Font& font, char32_t letter, float pixelSize, float outline);

    /// Changes when the atlas has filled up and starts afresh. Glyphs kept from before still draw, but hold on to
    /// their old pages, so their owners should ask again.
    std::uint64_t edition() const { return m_edition; }

private:
    /// A row of glyphs of about the same height.
    struct Shelf {
        std::shared_ptr<Texture> page;
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Glyph place(const GlyphShape& shape);
    Shelf& shelfFor(int width, int height);
    void addPage();

    std::map<std::tuple<int, char32_t, float, float>, Glyph> m_glyphs;
    std::vector<Shelf> m_shelves;
    std::shared_ptr<Texture> m_page;
    int m_pageUsed = 0;
    int m_pageCount = 0;
    std::uint64_t m_edition = 1;
};

}  // namespace engine
