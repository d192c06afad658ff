// Arithmetic that stops at the ends of int: growth curves and cards that multiply know no bound of their own.
#pragma once

#include <climits>

/// Cuts the fraction off. What is no number gives 0.
constexpr int truncated(double value) {
    if (value >= INT_MAX) return INT_MAX;
    if (value <= INT_MIN) return INT_MIN;
    return value == value ? static_cast<int>(value) : 0;
}

constexpr int saturatedSum(int a, int b) {
    return truncated(static_cast<double>(a) + b);
}
