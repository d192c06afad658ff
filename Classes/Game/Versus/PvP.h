// The menu of the three kinds of battle against other players.
#pragma once

#include "System/Screen.h"

class PvP : public Screen {
public:
    enum class Line { Rank, Free, Friend };

    void Setting();
    /// Opens that line's lobby above this page.
    void changeMode(Line line);
};
