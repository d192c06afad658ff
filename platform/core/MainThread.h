// The hand-off from other threads to the one that runs the game.
#pragma once

#include <functional>

namespace engine {

/// Queues `work` for the start of the next frame. Any thread may call it.
void postToMainThread(std::function<void()> work);

/// Runs, in order, what was queued before the call. The director does this once a frame.
void runPostedWork();

/// Forgets what is queued, when the game it was meant for is gone.
void dropPostedWork();

}  // namespace engine
