// What the screens on the way to a stage battle share.
#pragma once

#include <cstddef>

#include "System/MasterRow.h"
#include "System/Screen.h"

class StageScreen : public Screen {
protected:
    /// Plays the row's "story" unless it has none or was seen before, and then goes on.
    void afterStory(const Row& row, Callback next);
    /// Whether a page has opened or closed beside this one since the last call.
    bool pagesChanged();

private:
    std::size_t m_pageCount = 0;
};
