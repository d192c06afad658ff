/*
 * Sums the device's paid stones and the account's free ones, capped at INT_MAX.
 */
#include "Game/Records/UserData.h"

#include <algorithm>
#include <climits>

#include "System/AdUtils.h"

int UserData::getPoint() const {
    return static_cast<int>(std::min<long long>(static_cast<long long>(AdUtils::getPoint()) + userFreePoint, INT_MAX));
}
