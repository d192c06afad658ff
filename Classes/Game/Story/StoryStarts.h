// Starting a story over the screens: once, every time, from the training stories, or as the tutorial's lesson.
#pragma once

#include "Game/Story/StoryEnd.h"

/// A story that was seen before ends at once, with 0.
void storyStart(int storyId, StoryEnd onEnd, bool skippable);
void storyStartForce(int storyId, StoryEnd onEnd, bool skippable, bool showFast);
void storyTraningStartForce(int storyId, StoryEnd onEnd, bool skippable);
/// Plays over the screen that it explains; afterwards the overlay's button can replay it.
void storyTutorialStart(int storyId, StoryEnd onEnd = {}, bool skippable = false);
void storyTutorialReStart();
