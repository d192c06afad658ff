/*
 * Tells the stories in order, each one's end starting the tour again with the stops that remain.
 * The list must not be empty, as its first stop is taken unchecked.
 */
#include "Game/TutorialTour.h"

#include "Game/Story/StoryStarts.h"
#include "Game/TutorialState.h"

void tutorialTour(Node& highlights, std::vector<TourStop> stops, Callback onEnd) {
    const TourStop stop = stops.front();
    stops.erase(stops.begin());
    if (stop.focus != TourStop::kNoFocus) tutorialState().setFocus(highlights, stop.focus);
    storyTutorialStart(stop.story, highlights.guarded([&highlights, stop, stops, onEnd](int) {
        if (stops.empty()) return onEnd();
        // Neighbouring stops with the same highlight keep it up without a fade between them.
        if (stop.focus != TourStop::kNoFocus && stop.focus != stops.front().focus) {
            tutorialState().nonFocus(highlights, stop.focus);
        }
        tutorialTour(highlights, stops, onEnd);
    }));
}

void tutorialTour(std::vector<TourStop> stops, Callback onEnd) {
    tutorialTour(tutorialState().tutorialOverlay(), std::move(stops), std::move(onEnd));
}
