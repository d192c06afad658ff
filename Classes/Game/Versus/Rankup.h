// The fanfare for a new rank.
#pragma once

#include "System/Screen.h"

class Rankup : public Screen {
public:
    /// A tap closes it and calls back.
    void Setting(int oldRank, int newRank, Callback onTapped);
};
