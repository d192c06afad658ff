// Text made of ready-drawn letters. Its font file:
//
//     {"image": "digits.png", "lineHeight": 48, "glyphs": {"0": {"x": 0, "y": 0, "w": 36, "h": 48, "advance": 30}}}
//
// Each picture is centred on its advance and on the line. A letter that the font lacks is a fault, except a space.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/Label.h"

namespace engine {

struct BitmapFont;

class BitmapText : public Label {
public:
    BitmapText() = default;
    explicit BitmapText(const std::string& font, std::string_view text = {});

    /// Setting the same file again costs a comparison. False, after a fault, if it is missing or broken.
    bool setFont(const std::string& file);
    const std::string& font() const { return m_fontName; }
    /// Where the font's letters begin in its image, if not at the top left.
    void setImageOffset(Vec2 offset) { m_imageOffset = offset; }

    void draw(Canvas& canvas, const DrawState& state) override;

private:
    Metrics measure() const override;

    std::string m_fontName;
    std::shared_ptr<BitmapFont> m_font;
    Vec2 m_imageOffset;
};

}  // namespace engine
