/*
 * Adds one point per whole 180 seconds: 3 held of 10 after 400 seconds become 5, and `since` moves
 * on by 360.
 */
#include "master/Energy.h"

#include <algorithm>

namespace master {

Energy regainEnergy(Energy held, int most, std::int64_t now) {
    const std::int64_t periods = std::max<std::int64_t>(0, now - held.since) / kSecondsPerEnergy;
    if (held.count + periods >= most) return {std::max(held.count, most), now};
    return {held.count + static_cast<int>(periods), held.since + periods * kSecondsPerEnergy};
}

}  // namespace master
