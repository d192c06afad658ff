// Text in a TrueType font, drawn at the screen's own resolution. The node's colour tints the letters, not the outline.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/text/Label.h"

namespace engine {

class Text : public Label {
public:
    static constexpr const char* kDefaultFont = "keifont.ttf";
    static constexpr float kDefaultFontSize = 24;
    static constexpr float kDefaultLineSpacing = 1.25f;

    Text() = default;
    explicit Text(std::string_view text, float fontSize = kDefaultFontSize, const std::string& font = kDefaultFont);

    void setFont(const std::string& file) { change(m_font, file); }
    const std::string& font() const { return m_font; }
    void setFontSize(float points);
    float fontSize() const { return m_fontSize; }
    /// The height of a line, in font sizes.
    void setLineSpacing(float factor) { change(m_lineSpacing, factor); }

    /// White at first.
    void setTextColor(Color color) { m_textColor = color; }
    Color textColor() const { return m_textColor; }
    /// `width` points all round each letter, not counted in the size; 0 takes it away.
    void setOutline(Color color, float width);
    Color outlineColor() const { return m_outlineColor; }
    float outlineWidth() const { return m_outlineWidth; }

    void draw(Canvas& canvas, const DrawState& state) override;

private:
    /// A letter or its outline, placed on a grid of whole pixels.
    struct Stamp {
        Picture picture;
        Rect area;
        std::size_t letter;
        bool inColour = false;
    };

    Metrics measure() const override;
    void layoutChanged() override { m_stampScale = 0; }
    std::vector<Stamp> makeStamps(float scale, float outline) const;

    std::string m_font = kDefaultFont;
    float m_fontSize = kDefaultFontSize;
    float m_lineSpacing = kDefaultLineSpacing;
    Color m_textColor;
    Color m_outlineColor = kBlack;
    float m_outlineWidth = 0;

    std::vector<Stamp> m_fills;
    std::vector<Stamp> m_outlines;
    float m_stampScale = 0;
    std::uint64_t m_atlasEdition = 0;
};

}  // namespace engine
