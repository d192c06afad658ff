// Asks for the one-line comment that other players see.
#pragma once

#include "Game/Menu/TextEntry.h"

class CommentPopup : public TextEntry {
public:
    void Setting(bool closable);

private:
    void send();
};
