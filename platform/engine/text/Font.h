// A TrueType font: the widths of its letters and their shapes at any size.
// A letter that "name.ttf" lacks comes, thickened to match, from "name.fallback.ttf" if that lies beside it, and an
// emoji in colour from "emoji.ttf" in the same folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// How much of each pixel a letter covers, rows from the top down.
struct GlyphShape {
    int left = 0;  ///< From the pen to the left edge.
    int top = 0;   ///< From the baseline up to the top edge.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    /// The letter's own colours, for an emoji; empty for a letter that takes the text's colour.
    std::vector<Pixel> colors;

    /// The same shape grown by `radius` pixels all round: what lies under a letter to outline it.
    GlyphShape widened(float radius) const;
};

class Font {
public:
    /// Null, after a fault, if the file is missing or broken.
    static std::shared_ptr<Font> load(const std::string& name);

    Font(std::string path, std::string bytes);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Differs for every font ever loaded.
    int id() const { return m_id; }
    bool hasLetter(char32_t letter);
    /// As a fraction of the font size.
    float advance(char32_t letter);
    GlyphShape shape(char32_t letter, float pixelSize);

private:
    /// The face that has the letter: the fallback's or the emoji's, or else this font's own.
    FT_FaceRec_* faceFor(char32_t letter);
    const Font* fallback();
    const Font* emoji();
    /// The font in that file, if there is one and it is not this one.
    std::shared_ptr<Font> beside(const std::string& path) const;

    int m_id;
    std::string m_path;
    std::string m_bytes;
    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    std::shared_ptr<Font> m_fallback;
    std::shared_ptr<Font> m_emoji;
    std::unordered_map<char32_t, float> m_advances;
};

}  // namespace engine
