// A run of tutorial stories, each told while one highlight of the root's overlay shows.
#pragma once

#include <vector>

#include "System/EngineNames.h"

struct TourStop {
    static constexpr int kNoFocus = -1;

    int story = 0;
    int focus = kNoFocus;
};

/// The highlight of the last stop is still showing when `onEnd` is called.
void tutorialTour(std::vector<TourStop> stops, Callback onEnd);
