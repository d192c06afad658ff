// The one wall clock and the one source of seeds. A test can set both. Any thread may call these.
#pragma once

#include <cstdint>

namespace engine {

/// Seconds since the epoch.
std::int64_t now();

/// From here on the clock stands at `epoch` and moves only by advanceClock.
void setClock(std::int64_t epoch);
void advanceClock(double seconds);
void useSystemClock();

/// A fresh seed for a generator: from the system's random device, or in a fixed series after setSeedSource.
std::uint32_t nextSeed();
void setSeedSource(std::uint32_t seed);

}  // namespace engine
