// A run of tutorial stories, each told while one highlight shows.
#pragma once

#include <vector>

#include "System/EngineNames.h"

struct TourStop {
    static constexpr int kNoFocus = -1;

    int story = 0;
    int focus = kNoFocus;
};

/// The highlight of the last stop is still showing when `onEnd` is called.
void tutorialTour(Node& highlights, std::vector<TourStop> stops, Callback onEnd);
/// With the highlights of the root's overlay.
void tutorialTour(std::vector<TourStop> stops, Callback onEnd);
