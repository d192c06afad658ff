#include "tools/bake/SoundClip.h"

#include <algorithm>
#include <cmath>

namespace bake {

Clip toMono(const Clip& clip) {
    Clip mono{1, std::vector<float>(clip.frames())};
    for (std::size_t i = 0; i < clip.samples.size(); ++i) mono.samples[i / clip.channels] += clip.samples[i];
    return mono;
}

Clip slice(const Clip& clip, std::size_t first, std::size_t frames) {
    const auto at = [&](std::size_t frame) {
        return clip.samples.begin() + std::min(frame, clip.frames()) * clip.channels;
    };
    return {clip.channels, {at(first), at(first + frames)}};
}

float peakOf(const Clip& clip) {
    float peak = 0;
    for (const float sample : clip.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void normalize(Clip& clip, float peak) {
    const float gain = peak / peakOf(clip);
    for (float& sample : clip.samples) sample *= gain;
}

Clip trim(const Clip& clip) {
    const float threshold = peakOf(clip) * 0.01f;
    const auto audible = [threshold](float sample) { return std::abs(sample) >= threshold; };
    const auto& samples = clip.samples;
    const std::size_t first = (std::find_if(samples.begin(), samples.end(), audible) - samples.begin()) / clip.channels;
    const std::size_t end = (samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible)) / clip.channels;
    return slice(clip, first, end - first);
}

void fadeOut(Clip& clip) {
    const std::size_t length = clip.samples.size() / 4;
    for (std::size_t i = 0; i < length; ++i) clip.samples.rbegin()[i] *= static_cast<float>(i) / length;
}

Clip wrapAround(const Clip& clip, std::size_t frames) {
    Clip loop{clip.channels, std::vector<float>(frames * clip.channels)};
    for (std::size_t i = 0; i < clip.samples.size(); ++i) loop.samples[i % loop.samples.size()] += clip.samples[i];
    return loop;
}

}  // namespace bake
