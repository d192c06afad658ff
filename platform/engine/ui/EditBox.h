// A line of text that the player types. A tap gives it the keyboard; Enter or a tap elsewhere takes it away.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Text;

class EditBox : public Widget {
public:
    EditBox();
    /// `background` is a picture stretched behind the text, or empty.
    EditBox(Size size, const std::string& background);

    void setSize(Size size) override;
    void setFontSize(float size);
    void setTextColor(Color color);
    void setPlaceholder(std::string text, Color color = {102, 102, 102});
    /// In characters, not bytes. 0 is no limit.
    void setMaxLength(int characters) { m_maxLength = characters; }

    const std::string& text() const { return m_text; }
    void setText(const std::string& text);
    /// Called when the player has changed the text.
    void onChange(std::function<void(const std::string&)> callback) { m_onChange = std::move(callback); }
    void onReturn(Callback callback) { m_onReturn = std::move(callback); }
    /// Called when it gets the keyboard, and when it loses it.
    void onFocusChange(std::function<void(bool focused)> callback) { m_onFocusChange = std::move(callback); }

    /// The drawn field around the box, which the input method's candidates keep clear of. By default the box itself.
    void setField(Node& field) { m_field = field; }
    /// In design points.
    Rect fieldBounds() const { return m_field ? m_field->worldBounds() : worldBounds(); }

    std::string describe() const override { return m_text + m_composition; }

protected:
    void handleTouch(const Touch& touch) override;

private:
    friend class Director;

    void enter(const std::string& text);
    void compose(const std::string& text);
    void backspace();
    void pressEnter();
    void focusChanged(bool focused);
    void changeTo(const std::string& text);
    void refresh();

    Text& m_label;
    Text& m_compositionLabel;
    Node& m_underline;
    Node& m_caret;
    Node* m_background = nullptr;
    Weak<Node> m_field;
    std::string m_text;
    std::string m_composition;
    std::string m_placeholder;
    Color m_textColor;
    Color m_placeholderColor;
    int m_maxLength = 0;
    bool m_focused = false;
    /// Input methods differ in whether the confirming Enter comes before or after the text, so it is told by time.
    std::optional<std::uint64_t> m_compositionEndFrame;
    std::function<void(const std::string&)> m_onChange;
    Callback m_onReturn;
    std::function<void(bool)> m_onFocusChange;
};

}  // namespace engine
