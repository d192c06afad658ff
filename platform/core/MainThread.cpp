/*
 * Holds a mutex-guarded queue of work that is swapped out whole before it is run or dropped.
 */
#include "core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {
std::mutex s_mutex;
std::vector<std::function<void()>> s_queue;

std::vector<std::function<void()>> takeQueue() {
    const std::scoped_lock lock(s_mutex);
    return std::exchange(s_queue, {});
}
}  // namespace

void postToMainThread(std::function<void()> work) {
    const std::scoped_lock lock(s_mutex);
    s_queue.push_back(std::move(work));
}

void runPostedWork() {
    // The lock is already released here, so work may post more work; that waits for the next call.
    for (const auto& work : takeQueue()) work();
}

void dropPostedWork() {
    takeQueue();
}

}  // namespace engine
