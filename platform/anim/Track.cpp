/*
 * Computes a track's value at a fractional frame. The two keys around the frame are found by
 * binary search, and the easing of the later one bends the share of the way between them. Keys
 * must be sorted by frame.
 */
#include "anim/Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace anim {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at 1. The second runs from 1 at t = 4/11 down to 0.75 at 6/11 and back
// to 1 at 8/11.
float bounce(float t) {
    const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
    if (t < 4 / 11.0f) return arc(0, 0);
    if (t < 8 / 11.0f) return arc(6 / 11.0f, 0.75f);
    if (t < 10 / 11.0f) return arc(9 / 11.0f, 0.9375f);
    return arc(21 / 22.0f, 0.984375f);
}

float ease(Easing easing, float t) {
    const float left = 1 - t;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::Step: return 0;
        case Easing::In: return t * t;
        case Easing::Out: return 1 - left * left;
        case Easing::InOut: return t * t * (3 - 2 * t);
        // Overshoots before settling: at t = 0.6 it gives about 1.1.
        case Easing::Back: return 1 - left * left * (2.7f * left - 1.7f);
        case Easing::Bounce: return bounce(t);
        case Easing::Elastic: return 1 - left * left * left * std::cos(t * 6 * kPi);
    }
    return t;
}

}  // namespace

std::optional<Easing> easingNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Easing> kNames[] = {
        {"linear", Easing::Linear}, {"step", Easing::Step}, {"in", Easing::In},         {"out", Easing::Out},
        {"inout", Easing::InOut},   {"back", Easing::Back}, {"bounce", Easing::Bounce}, {"elastic", Easing::Elastic},
    };
    for (const auto& [known, easing] : kNames) {
        if (known == name) return easing;
    }
    return std::nullopt;
}

float Track::interpolate(float frame) const {
    // The first key strictly after the frame, so the divisor below is above zero even when keys
    // share a frame.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // From value 0 at frame 10 to 100 at frame 20 with In, frame 15 gives a share of 0.25 and so
    // 25.
    const float share = ease(next->easing, (frame - last.frame) / (next->frame - last.frame));
    return last.value + (next->value - last.value) * share;
}

}  // namespace anim
