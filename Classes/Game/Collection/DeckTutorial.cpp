/*
 * Runs the deck lesson as a small state machine whose state lives in tutorialState(): the lesson
 * number says whether it runs, and the sub-step says what is awaited. The screens report events
 * here, and an event that does not fit the current sub-step is ignored. A fitting one may advance
 * the step, move the highlight and start a story.
 */
#include "Game/Collection/DeckTutorial.h"

#include <algorithm>

#include "Game/Records/PlayerRecords.h"
#include "Game/Story/StoryStarts.h"
#include "Game/TutorialCourse.h"
#include "Game/TutorialState.h"

namespace deck_tutorial {
namespace {

/// The sub-steps, by what the player is asked to do.
enum Step { kOpenEditor, kChooseFirst, kAddFirst, kFillDeck, kTurnRight, kTurnLeft, kListen };

enum Highlight {
    kHubLine = 20,
    kFirstCell = 23,
    kAddButton = 24,
    kGrid = 25,
    kRightArrow = 26,
    kLeftArrow = 27,
    kWholeDeck = 28,
    kDetailReturn = 29,
};

// Counts on from 27, so kChooseStory is 28 and kClosingStory is 32; a name put in between would
// shift those after it.
enum Story { kHubStory = 27, kChooseStory, kFillStory, kFullStory, kDeckTypesStory, kClosingStory };

bool isAt(Step step) {
    // Other lessons count sub-steps too, so the number means a Step only while this lesson runs.
    return isRunning() && tutorialState().getSubTutorial() == step;
}

// Moves forward only; a step already reached or passed is left alone.
void advanceTo(Step step) {
    while (tutorialState().getSubTutorial() < step) tutorialState().addSubTutorial();
}

void moveFocus(Highlight from, Highlight to) {
    tutorialState().nonFocus(from);
    tutorialState().setFocus(to);
}

int firstDeckSize() {
    const UserDeckData::Deck& deck = playerRecords().getDeck().decks[0];
    return UserDeckData::kSlotCount - static_cast<int>(std::ranges::count(deck, ""));
}

/// A player who comes back to this step skips what is already done.
void begin(bool nobodyCanJoin) {
    tutorialState().nonFocus(kHubLine);
    if (nobodyCanJoin) return advanceTo(kFillDeck);
    if (firstDeckSize() > 1) return advanceTo(kAddFirst);
    tutorialState().setFocus(kFirstCell);
    advanceTo(kChooseFirst);
    storyTutorialStart(kChooseStory);
}

void finish(int /*choice*/) {
    tutorialState().nonFocus(kWholeDeck);
    tutorialState().addTutorial();
    tutorialState().addTutorial();
    tutorialCourse().tutorialMain();
}

}  // namespace

bool isRunning() {
    return tutorialState().getTutorial() == kTutorialDeck;
}

void hubOpened() {
    if (!isRunning()) return;
    // The lesson is about the first deck, and an earlier run of the game may have ended on the second.
    playerRecords().setCurrentDeck(0);
    tutorialState().setFocus(kHubLine);
    storyTutorialStart(kHubStory);
}

void decksShown(bool nobodyCanJoin) {
    // Tested apart from the chain below, because begin() may move the step on. With two members
    // already in the first deck it goes to kAddFirst, and the next test takes that up within the
    // same call.
    if (isAt(kOpenEditor)) begin(nobodyCanJoin);
    if (isAt(kAddFirst)) {
        advanceTo(kFillDeck);
        tutorialState().setFocus(kGrid);
        storyTutorialStart(kFillStory);
    } else if (isAt(kFillDeck) && firstDeckSize() == UserDeckData::kSlotCount) {
        advanceTo(kTurnRight);
        moveFocus(kGrid, kRightArrow);
        storyTutorialStart(kFullStory, [](int) { storyTutorialStart(kDeckTypesStory); });
    }
}

void detailOpened() {
    if (isAt(kChooseFirst)) moveFocus(kFirstCell, kDetailReturn);
    if (isAt(kFillDeck)) moveFocus(kGrid, kDetailReturn);
}

void detailClosed() {
    if (isAt(kChooseFirst)) moveFocus(kDetailReturn, kFirstCell);
    if (isAt(kFillDeck)) moveFocus(kDetailReturn, kGrid);
}

void equipPopupOpened(Node& highlights) {
    if (!isAt(kChooseFirst)) return;
    // The step moves on when the popup opens, not when the character is added; decksShown() picks
    // up kAddFirst afterwards.
    advanceTo(kAddFirst);
    tutorialState().nonFocus(kFirstCell);
    tutorialState().setFocus(highlights, kAddButton);
}

void memberAdded() {
    if (isAt(kFillDeck)) moveFocus(kDetailReturn, kGrid);
}

void deckTurned(DeckStrip::Turn direction) {
    // The order is fixed: a left turn while kTurnRight is awaited changes nothing.
    if (direction == DeckStrip::Turn::Right && isAt(kTurnRight)) {
        advanceTo(kTurnLeft);
        moveFocus(kRightArrow, kLeftArrow);
    } else if (direction == DeckStrip::Turn::Left && isAt(kTurnLeft)) {
        advanceTo(kListen);
        moveFocus(kLeftArrow, kWholeDeck);
        // The whole deck stays highlighted until the story calls finish().
        storyTutorialStart(kClosingStory, finish);
    }
}

}  // namespace deck_tutorial
