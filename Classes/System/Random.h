// Chance that nobody has to reproduce: presentation, training events, client-side draws. Each operation has a
// generator of its own, so that one kind of draw never shifts another. The maximum always comes first.
#pragma once

#include <vector>

class Random {
public:
    /// Drops the generators: each takes a fresh seed at its next use.
    static void init();

    /// From min to max, both included; min when max is below it.
    static int getRandom(int max, int min);
    static float getRandomFloat(float max, float min);
    static bool isRandomPossibility(float percent);

    /// An index drawn in proportion to its weight; 0 when no weight is above zero.
    static int getRandomCheatNum(const std::vector<float>& weights);
};
