/*
 * Lets a stage screen put an optional story before its next step, and notice page changes by
 * comparing its parent's child count with the one kept from the last call.
 */
#include "Game/Stage/StageScreen.h"

#include <utility>

#include "Game/Story/StoryStarts.h"
#include "System/MasterData.h"

void StageScreen::afterStory(const Row& row, Callback next) {
    const int story = convertInteger(row, "story");
    if (story == -1) {
        next();
    } else {
        storyStart(story, guarded([next = std::move(next)](int) { next(); }), false);
    }
}

bool StageScreen::pagesChanged() {
    const std::size_t count = parent() ? parent()->children().size() : 0;
    return std::exchange(m_pageCount, count) != count;
}
