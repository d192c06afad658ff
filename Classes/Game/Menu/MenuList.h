// The screen behind the footer's last button: the profile, the options and the game's web pages.
#pragma once

#include "System/Screen.h"

class MenuList : public Screen {
public:
    void Setting();
    /// Does what the row stands for.
    void changeMode(int row);
};
