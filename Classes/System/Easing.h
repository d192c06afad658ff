// How a number on screen catches up with its real value.
#pragma once

/// One step from `shown` towards `target`: a fifteenth of the gap plus one, never past the target.
constexpr int easeShownNumber(int shown, int target) {
    if (shown == target) return target;
    const long long gap = static_cast<long long>(target) - shown;
    return static_cast<int>(shown + gap / 15 + (gap > 0 ? 1 : -1));
}

/// A template, so that it can stand beside the lerp of <math.h>.
template <class T>
constexpr T lerp(T a, T b, float t) {
    return b * t + a * (1 - t);
}
