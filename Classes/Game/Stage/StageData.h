// The enemy team that the player chose, as the stage screens hand it on to the battle and its result.
#pragma once

#include <functional>
#include <vector>

struct StageData {
    int stage = -1;
    int spot = -1;
    int spotEnemy = -1;
    /// The team had been beaten before.
    bool cleared = false;
    /// The goods and characters it may drop; after a win, those that it did.
    std::vector<int> e_d;
    std::vector<int> e_c;
};

/// What a first win has opened. The report's value is the id of that enemy team, stage or spot, or -1.
enum class StageOpened { NextEnemy = 0, NextStage = 1, NextSpot = 2 };
using StageReport = std::function<void(StageOpened kind, int value)>;
