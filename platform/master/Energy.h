// How energy comes back with time. Game and server both count it here, so that the header shows what the server holds.
#pragma once

#include <cstdint>

namespace master {

/// A point comes back for every whole period waited.
inline constexpr int kSecondsPerEnergy = 180;

struct Energy {
    int count = 0;
    /// When the period under way started.
    std::int64_t since = 0;

    bool operator==(const Energy&) const = default;
};

/// `held` brought up to `now`, up to `most`. The part of a period already waited is kept, so `since` moves on by
/// whole periods; only a count that reaches the maximum, or stands above it, starts the next period at `now`. A clock
/// set back gives nothing and takes nothing.
Energy regainEnergy(Energy held, int most, std::int64_t now);

}  // namespace master
