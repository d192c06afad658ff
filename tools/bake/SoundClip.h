// Samples in memory, and the edits that make a raw rendering fit for the game.
#pragma once

#include <array>
#include <vector>

namespace bake {

constexpr int kSampleRate = 32000;

struct Clip {
    int channels = 1;
    std::vector<float> samples;  // Interleaved.

    std::size_t frames() const { return samples.size() / channels; }
};

// A second-order filter. Runs on one channel of samples, from silence.
struct Biquad {
    std::array<double, 3> b;  // Feed-forward, for z^0, z^-1, z^-2.
    std::array<double, 2> a;  // Feedback, for z^-1 and z^-2; a0 is 1.

    // The digital form at `rate` of the analogue filter with these coefficients of s^2, s and 1.
    static Biquad fromAnalogue(const std::array<double, 3>& numerator, const std::array<double, 3>& denominator,
                               int rate);
    template <typename Sample>
    void run(std::vector<Sample>& samples, int channel = 0, int channels = 1) const;
};

Clip toMono(const Clip& clip);
// Shorter than `frames` if the clip ends first.
Clip slice(const Clip& clip, std::size_t first, std::size_t frames);
float peakOf(const Clip& clip);
void amplify(Clip& clip, double decibels);
// Takes out the offset from zero and the rumble below hearing, which only eat headroom.
void removeDc(Clip& clip);
// Turns the loudest moments down, smoothly and a moment before they come, until no sample stands above `ceiling`.
// A loop's end leads into its start.
void limit(Clip& clip, float ceiling, bool loops);

// Without the near-silence at either end.
Clip trim(const Clip& clip);
// Fades the end, so that a clip cut short does not click.
void fadeOut(Clip& clip);
// Exactly `frames` long, with whatever rings on past the end mixed into the start, as a player would hear it.
Clip wrapAround(const Clip& clip, std::size_t frames);

}  // namespace bake
