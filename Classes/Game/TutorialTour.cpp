#include "Game/TutorialTour.h"

#include "Game/GameManager.h"

void tutorialTour(std::vector<TourStop> stops, Callback onEnd) {
    const TourStop stop = stops.front();
    stops.erase(stops.begin());
    if (stop.focus != TourStop::kNoFocus) game().setFocus(stop.focus);
    game().storyTutorialStart(stop.story, [=](int) {
        if (stops.empty()) return onEnd();
        if (stop.focus != TourStop::kNoFocus && stop.focus != stops.front().focus) game().nonFocus(stop.focus);
        tutorialTour(stops, onEnd);
    });
}
