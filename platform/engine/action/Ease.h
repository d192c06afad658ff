// The curves along which actions and timelines move from one value to the next.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease { Linear, In, Out, InOut, BackIn, BackOut, BounceOut, Step };

/// Maps progress 0..1 along the curve; 0 and 1 stay exactly what they are.
float ease(Ease curve, float progress);

/// The curve that content calls "linear", "in", "out", "inOut", "backIn", "backOut", "bounceOut" or "step".
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace engine
