// The base of the dialogs in which the player types one line and sends it.
#pragma once

#include <string>

#include "System/Screen.h"

class TextEntry : public Screen {
protected:
    /// Loads the layout, puts an edit box into its "popup/input" and wires its close button.
    EditBox& loadEntry(const std::string& layout, const std::string& placeholder, int maxLength, bool closable);

    Button& sendButton() const { return at<Button>("popup/send_button"); }
    const std::string& enteredText() const;
};
