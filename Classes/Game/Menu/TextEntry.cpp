/*
 * Builds the one-line edit box that the derived dialogs share, and reads its text back;
 * loadEntry() has to run before enteredText(), which finds the box by the name given to it there.
 */
#include "Game/Menu/TextEntry.h"

#include "engine/ui/EditBox.h"

EditBox& TextEntry::loadEntry(const std::string& layout, const std::string& placeholder, int maxLength, bool closable) {
    loadMenu(layout);
    auto& closeButton = at<Button>("popup/close_button");
    closeButton.setVisible(closable);
    onRelease(closeButton, Se::Button, [this] { close(); });
    // Without a close button beside it, the send button moves to the middle.
    if (!closable) sendButton().setX(at("popup").size().width / 2);

    auto& box = at("popup/input").add(create<EditBox>(Size{480, 36}, "empty.png"), "input");
    box.setAnchor({0, 0});
    box.setPlaceholder(placeholder, {102, 102, 102});
    box.setTextColor(engine::kWhite);
    box.setMaxLength(maxLength);
    box.setField(at("popup/field"));
    return box;
}

const std::string& TextEntry::enteredText() const {
    return at<EditBox>("popup/input/input").text();
}
