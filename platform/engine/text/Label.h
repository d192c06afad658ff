// What every kind of text has: a string, its lines within an optional box, and a colour and opacity for each letter.
// A label is anchored at its centre at first. It is laid out only when it is measured or drawn.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/LineBreaking.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Label : public Widget {
public:
    Label();

    /// Setting the same text again costs a comparison. Another text clears the letters' colours and opacities.
    void setString(std::string_view text);
    const std::string& string() const { return m_string; }

    /// A letter is a code point; spaces and line feeds count. An index past the end is ignored.
    const std::u32string& letters() const { return m_letters; }
    std::size_t letterCount() const { return m_letters.size(); }
    /// Takes the place of the label's colour for that letter.
    void setLetterColor(std::size_t index, Color color);
    std::optional<Color> letterColor(std::size_t index) const { return style(index).color; }
    /// 0 to 255, on top of the label's own opacity.
    void setLetterOpacity(std::size_t index, int opacity);
    int letterOpacity(std::size_t index) const { return style(index).opacity; }
    void clearLetterStyles() { m_styles.clear(); }

    /// Left and top at first.
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    /// Fixes the size; a side of 0 follows the text. Lines wrap at the width unless wrapping is turned off.
    void setBox(Size box) { change(m_box, box); }
    Size box() const { return m_box; }
    void setWrap(bool wraps) { change(m_wraps, wraps); }
    /// Makes the letters smaller when they would not fit the box.
    void setShrinkToFit(bool shrinks) { change(m_shrinks, shrinks); }

    Size size() const override { return layout().size; }
    void setSize(Size size) override { setBox(size); }
    /// Where the lines lie in the label's space; they may overflow a box.
    Rect textBounds() const { return layout().text; }
    int lineCount() const { return layout().lineCount; }
    /// The bottom left of a letter's place in its line. letterCount() gives the place after the last, for a caret.
    Vec2 letterPosition(std::size_t index) const;

    std::string describe() const override { return '"' + m_string + '"'; }

protected:
    /// In points, before any shrinking.
    struct Metrics {
        std::vector<float> advances;
        float lineHeight = 0;
        float letterHeight = 0;  ///< What of a line's height must fit into a box.
    };

    struct Layout {
        Size size;
        Rect text;
        int lineCount = 0;
        float shrink = 1;
        std::vector<Vec2> positions;
    };

    virtual Metrics measure() const { return {std::vector<float>(m_letters.size())}; }
    /// Called whenever the layout goes stale.
    virtual void layoutChanged() {}
    const Layout& layout() const;
    /// What the letter is drawn with, given the label's colour and opacity.
    Color letterTint(std::size_t index, Color usual) const;

    /// Sets a field that the layout depends on.
    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        invalidate();
    }

private:
    struct LetterStyle {
        std::optional<Color> color;
        int opacity = 255;
    };

    LetterStyle style(std::size_t index) const { return index < m_styles.size() ? m_styles[index] : LetterStyle(); }
    void invalidate();
    std::vector<TextLine> lines(const Metrics& metrics, float shrink) const;
    float shrinkFactor(const Metrics& metrics) const;
    Layout arrange() const;

    std::string m_string;
    std::u32string m_letters;
    /// Where lines may start, found when the text first wraps.
    mutable std::vector<LineStart> m_starts;
    std::vector<LetterStyle> m_styles;
    Size m_box;
    HAlign m_horizontal = HAlign::Left;
    VAlign m_vertical = VAlign::Top;
    bool m_wraps = true;
    bool m_shrinks = false;
    mutable std::optional<Layout> m_layout;
};

}  // namespace engine
