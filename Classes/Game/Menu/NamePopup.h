// Asks for the player's display name: from the profile, and as the first step of the tutorial.
#pragma once

#include "Game/Menu/TextEntry.h"

class NamePopup : public TextEntry {
public:
    void Setting(bool closable);

private:
    void send();
};
