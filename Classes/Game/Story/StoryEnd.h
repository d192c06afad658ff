// What runs when a story ends, for the story player and for those that start one.
#pragma once

#include <functional>

/// Gets the value of the last choice taken in the story, or 0. It may be empty.
using StoryEnd = std::function<void(int choice)>;
