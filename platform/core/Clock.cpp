/*
 * Gives out time and seeds from the system until a set value takes their place; one mutex guards
 * both.
 */
#include "core/Clock.h"

#include <ctime>
#include <mutex>
#include <optional>
#include <random>

namespace engine {
namespace {
std::mutex s_mutex;
// Kept as a double so that small steps add up: 100 advanced three times by 0.4 reads 101.
std::optional<double> s_setTime;
std::optional<std::mt19937> s_seeds;
}  // namespace

std::int64_t now() {
    const std::scoped_lock lock(s_mutex);
    return s_setTime ? static_cast<std::int64_t>(*s_setTime) : std::time(nullptr);
}

void setClock(std::int64_t epoch) {
    const std::scoped_lock lock(s_mutex);
    s_setTime = static_cast<double>(epoch);
}

void advanceClock(double seconds) {
    const std::scoped_lock lock(s_mutex);
    // On the system clock this does nothing.
    if (s_setTime) *s_setTime += seconds;
}

void useSystemClock() {
    const std::scoped_lock lock(s_mutex);
    s_setTime.reset();
}

std::uint32_t nextSeed() {
    const std::scoped_lock lock(s_mutex);
    return s_seeds ? static_cast<std::uint32_t>((*s_seeds)()) : std::random_device()();
}

void setSeedSource(std::uint32_t seed) {
    const std::scoped_lock lock(s_mutex);
    s_seeds.emplace(seed);
}

}  // namespace engine
