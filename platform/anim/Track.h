// One number of a part over the frames of a motion.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace anim {

enum class Easing { Linear, Step, In, Out, InOut, Back, Bounce, Elastic };

std::optional<Easing> easingNamed(std::string_view name);

struct Track {
    struct Key {
        float frame;
        float value;
        /// How the value comes here from the key before.
        Easing easing;
    };

    /// The value of a track without keys.
    float constant = 0;
    /// By frame. The first value holds before them and the last after.
    std::vector<Key> keys;

    float at(float frame) const { return keys.empty() ? constant : interpolate(frame); }

private:
    float interpolate(float frame) const;
};

}  // namespace anim
