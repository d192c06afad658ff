/*
 * Fills a dialog layout with texts, colours and touch handlers. The short forms, notify and ask,
 * turn each DialogButton into a handler and pass everything to Setting, which loads the layout and
 * shows the variant for the number of buttons. showNotice and showDialog first have the screen
 * host open the popup.
 */
#include "System/Popup.h"

#include "System/ScreenHost.h"
#include "core/Utf8.h"

namespace {

void wireButton(const Node& variant, const char* name, const std::string& text, TouchHandler handler) {
    auto* button = variant.find<Widget>(name);
    // Setting wires both buttons for either variant, so a button that the variant lacks is
    // skipped.
    if (!button) return;
    button->onTouch(std::move(handler));
    button->at<Text>("text").setString(text);
}

}  // namespace

ColorList createColorList(const std::string& text, Color color) {
    return {{color, text}};
}

void changeLabelColor(Text& label, const std::string& text, Color color) {
    const std::u32string& letters = label.letters();
    // Colours are set per letter, so the search compares decoded characters; byte positions in
    // UTF-8 would miss the letters.
    const std::u32string wanted = engine::utf8::decode(text);
    // An empty text matches everywhere without moving the search on, and the loop below would
    // never end.
    if (wanted.empty()) return;
    // The search goes on behind each match, so matches don't overlap: "aa" in "aaa" colours the
    // first two letters only.
    for (auto at = letters.find(wanted); at != letters.npos; at = letters.find(wanted, at + wanted.size())) {
        for (auto letter = at; letter < at + wanted.size(); ++letter) label.setLetterColor(letter, color);
    }
}

void changeLabelAllColor(Text& label, const std::string& text, Color color, Color) {
    changeLabelColor(label, text, color);
}

void Popup::Setting(NUM buttons, const std::string& title, const std::string& message, const std::string& text0,
                    const std::string& text1, TouchHandler handler0, TouchHandler handler1, const ColorList& colors) {
    loadMenu(getCsdName());
    at("popup").setVisible(true);
    at<Text>("popup/title/text").setString(title);

    auto& description = at<Text>("popup/description");
    description.setString(message);
    // The message must be set before this, as the letters are looked up in the label. Where two
    // parts overlap, the later one is applied last.
    for (const ColorString& part : colors) changeLabelColor(description, part.text, part.color);

    // NUM::One is 0 and picks "popup/num_0"; NUM::Two picks "popup/num_1".
    Node& variant = at(sret("popup/num_%d", buttons));
    variant.setVisible(true);
    wireButton(variant, "button_0", text0, std::move(handler0));
    wireButton(variant, "button_1", text1, std::move(handler1));
}

void Popup::notify(const std::string& title, const std::string& message, const DialogButton& button,
                   const ColorList& colors) {
    Setting(NUM::One, title, message, button.text, "", handlerFor(button), {}, colors);
}

void Popup::ask(const std::string& title, const std::string& message, const DialogButton& left,
                const DialogButton& right, const ColorList& colors) {
    Setting(NUM::Two, title, message, left.text, right.text, handlerFor(left), handlerFor(right), colors);
}

TouchHandler Popup::handlerFor(DialogButton button) {
    // The button is captured by value, so the handler doesn't depend on the caller's DialogButton,
    // which is often a temporary.
    return [this, button = std::move(button)](Widget&, const Touch& touch) {
        if (touch.phase != TouchPhase::Ended) return;
        playSe(button.sound);
        // Closing comes before the action, so an action that opens another dialog finds this one
        // already taken away. The popup itself lives on until the next update, which keeps this
        // handler usable.
        if (button.closes) close();
        if (button.action) button.action();
    };
}

Popup& showNotice(const std::string& title, const std::string& message, const DialogButton& button,
                  const ColorList& colors) {
    auto& popup = screenHost().openDialog<Popup>();
    popup.notify(title, message, button, colors);
    return popup;
}

Popup& showDialog(const std::string& title, const std::string& message, const DialogButton& left,
                  const DialogButton& right, const ColorList& colors) {
    auto& popup = screenHost().openDialog<Popup>();
    popup.ask(title, message, left, right, colors);
    return popup;
}
