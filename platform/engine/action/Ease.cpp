/*
 * Bends progress between 0 and 1 along a curve, and finds curves by name. ease settles both ends
 * itself, so the formulas need not hit them exactly; between the ends a value may leave the range.
 */
#include "engine/action/Ease.h"

#include <utility>

namespace engine {
namespace {

float backIn(float t) {
    constexpr float kOvershoot = 1.7f;
    // Below zero until t = 1.7 / 2.7, about 0.63: at t = 0.5 it is 0.25 * (1.35 - 1.7) = -0.0875.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall, then two ever smaller hops.
float bounceOut(float t) {
    const auto hop = [t](float from, float to, float height) {
        const float u = (t - from) / (to - from);
        // Leaves 1 and returns to it, dipping by `height` midway: the first hop reaches 0.8 at t =
        // 0.625.
        return 1 - 4 * height * u * (1 - u);
    };
    if (t < 0.45f) return t * t / (0.45f * 0.45f);
    return t < 0.8f ? hop(0.45f, 0.8f, 0.2f) : hop(0.8f, 1, 0.05f);
}

}  // namespace

float ease(Ease curve, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::BackIn: return backIn(t);
        case Ease::BackOut: return 1 - backIn(1 - t);
        case Ease::BounceOut: return bounceOut(t);
        case Ease::Step: return 0;
    }
    return t;
}

std::optional<Ease> easeNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::Linear},       {"in", Ease::In},         {"out", Ease::Out},
        {"inOut", Ease::InOut},         {"backIn", Ease::BackIn}, {"backOut", Ease::BackOut},
        {"bounceOut", Ease::BounceOut}, {"step", Ease::Step}};
    for (const auto& [text, curve] : kNames) {
        if (text == name) return curve;
    }
    return std::nullopt;
}

}  // namespace engine
