/*
 * Edits one line of text, made of a committed part followed by what an input method is still
 * composing. Typed input goes through enter(), compose() and backspace(), and changes to the
 * committed text pass through changeTo(), which reports them, to setText(), which filters and cuts
 * them. The setters end in refresh(), which places the labels, underline and caret from the
 * current state.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>

#include "core/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Panel.h"

namespace engine {
namespace {
constexpr float kMargin = 8;
constexpr float kDefaultFontSize = 28;
constexpr float kBlinkSeconds = 0.5f;
/// An Enter this soon after a composition ended is the one that confirmed it.
constexpr std::uint64_t kConfirmFrames = 2;

std::string withoutControls(const std::string& text) {
    std::u32string characters = utf8::decode(text);
    // Line feeds and tabs go as well, which keeps the text on one line.
    std::erase_if(characters, [](char32_t character) { return character < ' ' || character == 0x7f; });
    return utf8::encode(characters);
}
}  // namespace

EditBox::EditBox()
    : m_label(add(create<Text>())),
      m_compositionLabel(add(create<Text>())),
      m_underline(add(create<Panel>(Size(), kWhite))),
      m_caret(add(create<Panel>(Size(), kWhite))) {
    m_label.setAnchor({0, 0.5f});
    m_compositionLabel.setAnchor({0, 0.5f});
    m_caret.setAnchor({0, 0.5f});
    setTouchEnabled(true);
    setFontSize(kDefaultFontSize);
}

// The other constructor runs first, so the labels and the caret exist when setSize() lays them
// out.
EditBox::EditBox(Size size, const std::string& background) : EditBox() {
    if (!background.empty()) {
        auto& picture = add(create<Sprite>(background), "", -1);
        picture.setAnchor({});
        m_background = &picture;
    }
    setSize(size);
}

void EditBox::setSize(Size size) {
    Widget::setSize(size);
    setClip(Rect({}, size));
    if (m_background) m_background->setSize(size);
    refresh();
}

void EditBox::setFontSize(float size) {
    m_label.setFontSize(size);
    m_compositionLabel.setFontSize(size);
    // refresh() takes the caret's height to place the underline, so it is set before that call.
    m_caret.setSize({2, size});
    refresh();
}

void EditBox::setTextColor(Color color) {
    m_textColor = color;
    refresh();
}

void EditBox::setPlaceholder(std::string text, Color color) {
    m_placeholder = std::move(text);
    m_placeholderColor = color;
    refresh();
}

void EditBox::setText(const std::string& text) {
    m_text = withoutControls(text);
    // Control characters are already gone and do not count towards the limit; 0 means no limit.
    // The change callback is not called from here.
    if (m_maxLength > 0) m_text = utf8::prefix(m_text, static_cast<std::size_t>(m_maxLength));
    refresh();
}

void EditBox::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended) Director::instance().setFocus(this);
    Widget::handleTouch(touch);
}

void EditBox::changeTo(const std::string& text) {
    const std::string before = m_text;
    setText(text);
    // Compared after filtering and cutting: typing "d" after "abc" with a limit of 3 changes
    // nothing and reports nothing.
    if (m_onChange && m_text != before) m_onChange(m_text);
}

void EditBox::enter(const std::string& text) {
    // Empties m_composition, so `text` must not refer to that string.
    compose("");
    changeTo(m_text + text);
}

void EditBox::compose(const std::string& text) {
    // Only the step from composing to not composing is noted, for pressEnter() to compare with.
    if (!m_composition.empty() && text.empty()) m_compositionEndFrame = Director::instance().frameCount();
    m_composition = withoutControls(text);
    refresh();
}

void EditBox::backspace() {
    // During a composition the key belongs to the input method.
    if (m_composition.empty() && !m_text.empty()) changeTo(utf8::prefix(m_text, utf8::length(m_text) - 1));
}

void EditBox::pressEnter() {
    Director& director = Director::instance();
    // If a composition ended in frame 100, an Enter in frame 100 or 101 is ignored and one in
    // frame 102 counts.
    const bool justComposed = m_compositionEndFrame && director.frameCount() - *m_compositionEndFrame < kConfirmFrames;
    if (!m_composition.empty() || justComposed) return;
    // Comes before the callback, so that a handler can give the focus to another box and have it
    // stay there.
    director.setFocus(nullptr);
    if (m_onReturn) m_onReturn();
}

// Like desktop toolkits, a box that loses the keyboard keeps what was being composed, before the tap that took the
// keyboard away reaches anything.
void EditBox::focusChanged(bool focused) {
    m_focused = focused;
    // Passes a copy, because enter() clears m_composition before it uses its argument. The
    // callback below then finds the finished text.
    if (!focused && !m_composition.empty()) enter(std::string(m_composition));
    if (m_onFocusChange) m_onFocusChange(focused);
    refresh();
}

void EditBox::refresh() {
    const bool blank = m_text.empty() && m_composition.empty();
    m_label.setString(blank ? m_placeholder : m_text);
    m_label.setColor(blank ? m_placeholderColor : m_textColor);
    m_compositionLabel.setString(m_composition);
    for (Node* part : {static_cast<Node*>(&m_compositionLabel), &m_underline, &m_caret}) part->setColor(m_textColor);

    // Text longer than the box slides left, so that its end stays in view.
    const float textWidth = m_text.empty() ? 0 : m_label.size().width;
    const float compositionWidth = m_composition.empty() ? 0 : m_compositionLabel.size().width;
    // In a box 200 wide, short text starts at 8, while text 250 wide starts at 200 - 8 - 250 =
    // -58.
    const float left = std::min(kMargin, size().width - kMargin - textWidth - compositionWidth);
    const float middle = size().height / 2;
    m_label.setPosition({left, middle});
    m_compositionLabel.setPosition({left + textWidth, middle});
    m_underline.setPosition({left + textWidth, middle - m_caret.size().height / 2 - 2});
    m_underline.setSize({compositionWidth, 2});
    m_caret.setPosition({left + textWidth + compositionWidth, middle});

    // The blinking starts over at each refresh, so the caret stays visible for the first half
    // second after a key. Setting it visible also undoes a blink that was stopped while hidden.
    m_caret.stopAllActions();
    m_caret.setVisible(m_focused);
    if (m_focused) {
        m_caret.run(act::forever({act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds), act::show()}));
    }
}

}  // namespace engine
