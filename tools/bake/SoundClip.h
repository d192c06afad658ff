// Samples in memory, and the edits that make a raw rendering fit for the game.
#pragma once

#include <vector>

namespace bake {

constexpr int kSampleRate = 32000;

struct Clip {
    int channels = 1;
    std::vector<float> samples;  // Interleaved.

    std::size_t frames() const { return samples.size() / channels; }
};

Clip toMono(const Clip& clip);
// Shorter than `frames` if the clip ends first.
Clip slice(const Clip& clip, std::size_t first, std::size_t frames);
float peakOf(const Clip& clip);
void normalize(Clip& clip, float peak);

// Without the near-silence at either end.
Clip trim(const Clip& clip);
// Fades the end, so that a clip cut short does not click.
void fadeOut(Clip& clip);
// Exactly `frames` long, with whatever rings on past the end mixed into the start, as a player would hear it.
Clip wrapAround(const Clip& clip, std::size_t frames);

}  // namespace bake
