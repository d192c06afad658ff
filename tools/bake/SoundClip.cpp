/*
 * Works on interleaved float samples held in a Clip, either in place or by returning a new Clip.
 * The filter is designed once from analogue coefficients and then run over one channel at a time,
 * while the other edits treat samples or whole frames. Nothing here keeps state between calls, so
 * the caller decides the order of the edits. Positions are counted in frames at the interface and
 * multiplied by the channel count inside.
 */
#include "tools/bake/SoundClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double kRumbleHertz = 20;
constexpr double kLimiterLeadSeconds = 0.0015;
constexpr double kLimiterReleaseSeconds = 0.05;

}  // namespace

// Each power of s turns into a polynomial in z^-1 once both sides are multiplied by (1 + z^-1)^2.
// That factor is common to numerator and denominator, so it cancels and leaves the response
// unchanged.
Biquad Biquad::fromAnalogue(const std::array<double, 3>& numerator, const std::array<double, 3>& denominator,
                            int rate) {
    // The bilinear transform, s = 2 rate (1 - z^-1) / (1 + z^-1).
    const double c = 2.0 * rate;
    const auto transform = [c](const std::array<double, 3>& s) {
        return std::array{s[0] * c * c + s[1] * c + s[2], 2 * (s[2] - s[0] * c * c), s[0] * c * c - s[1] * c + s[2]};
    };
    const auto b = transform(numerator);
    const auto a = transform(denominator);
    // Dividing by a[0] makes the leading feedback coefficient 1, which is why run() has no term
    // for it.
    return {{b[0] / a[0], b[1] / a[0], b[2] / a[0]}, {a[1] / a[0], a[2] / a[0]}};
}

template <typename Sample>
void Biquad::run(std::vector<Sample>& samples, int channel, int channels) const {
    // The history is local, so channels never mix. It stays in double even for float samples,
    // because the poles of a 20 Hz filter lie so near the unit circle that rounding in the
    // feedback would add up.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = channel; i < samples.size(); i += channels) {
        const double x = samples[i];
        const double y = b[0] * x + b[1] * x1 + b[2] * x2 - a[0] * y1 - a[1] * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        samples[i] = static_cast<Sample>(y);
    }
}

// The template's body is visible only in this file, so a further sample type needs its own line
// here to link.
template void Biquad::run(std::vector<float>&, int, int) const;
template void Biquad::run(std::vector<double>&, int, int) const;

Clip toMono(const Clip& clip) {
    Clip mono{1, std::vector<float>(clip.frames())};
    // Channels are added, not averaged: 0.5 on both sides becomes 1.0, so the result can be louder
    // than its source.
    for (std::size_t i = 0; i < clip.samples.size(); ++i) mono.samples[i / clip.channels] += clip.samples[i];
    return mono;
}

Clip slice(const Clip& clip, std::size_t first, std::size_t frames) {
    const auto at = [&](std::size_t frame) {
        // Clamping both ends to the clip's length makes a slice that starts past the end come out
        // empty.
        return clip.samples.begin() + std::min(frame, clip.frames()) * clip.channels;
    };
    return {clip.channels, {at(first), at(first + frames)}};
}

float peakOf(const Clip& clip) {
    float peak = 0;
    for (const float sample : clip.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void amplify(Clip& clip, double decibels) {
    const auto gain = static_cast<float>(std::pow(10.0, decibels / 20));
    for (float& sample : clip.samples) sample *= gain;
}

void removeDc(Clip& clip) {
    // A Butterworth high-pass: it has no overshoot to speak of, and its two zeros at 0 Hz leave no offset behind.
    const double w = 2 * std::numbers::pi * kRumbleHertz;
    const Biquad highPass = Biquad::fromAnalogue({1, 0, 0}, {1, std::numbers::sqrt2 * w, w * w}, kSampleRate);
    for (int channel = 0; channel < clip.channels; ++channel) highPass.run(clip.samples, channel, clip.channels);
}

void limit(Clip& clip, float ceiling, bool loops) {
    const std::size_t frames = clip.frames();
    const auto lead = static_cast<std::size_t>(std::lround(kLimiterLeadSeconds * kSampleRate));
    // The share of the missing gain won back per frame: after 0.05 s, or 1600 frames, about 63%
    // has returned.
    const double recovery = 1 - std::exp(-1 / (kLimiterReleaseSeconds * kSampleRate));
    // A loop is worked on three times end to end, and the middle pass kept, so that its seam stays smooth.
    const std::size_t passes = loops ? 3 : 1;
    const std::size_t total = frames * passes;

    // The gain that each frame needs, taken early enough that the turn down is complete when the peak comes.
    std::vector<double> gain(total, 1.0);
    for (std::size_t i = 0; i < total; ++i) {
        float peak = 0;
        for (int channel = 0; channel < clip.channels; ++channel) {
            peak = std::max(peak, std::abs(clip.samples[(i % frames) * clip.channels + channel]));
        }
        if (peak <= ceiling) continue;
        // With a ceiling of 0.5, a peak of 1.0 asks for a gain of 0.5 on its own frame and the 48
        // before it.
        for (std::size_t k = i - std::min(i, lead); k <= i; ++k) gain[k] = std::min<double>(gain[k], ceiling / peak);
    }
    // It comes back up slowly, and moves smoothly: a mean over the lead leaves every frame at or below its need.
    for (std::size_t i = 1; i < total; ++i) gain[i] = std::min(gain[i], gain[i - 1] + (1 - gain[i - 1]) * recovery);
    std::vector<double> smooth(total);
    double sum = gain[0] * static_cast<double>(lead + 1);
    for (std::size_t i = 0; i < total; ++i) {
        // The window covers lead + 1 = 49 frames ending at i. Until it has filled, the value that
        // leaves is gain[0], matching the sum's starting value, as if that gain had held before
        // the clip.
        if (i > 0) sum += gain[i] - gain[i > lead ? i - lead - 1 : 0];
        smooth[i] = sum / static_cast<double>(lead + 1);
    }

    const std::size_t first = loops ? frames : 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        clip.samples[i] = static_cast<float>(clip.samples[i] * smooth[first + i / clip.channels]);
    }
}

Clip trim(const Clip& clip) {
    // One hundredth of the peak is 40 dB below it. A silent clip has a threshold of 0, which every
    // sample meets, so it is returned whole.
    const float threshold = peakOf(clip) * 0.01f;
    const auto audible = [threshold](float sample) { return std::abs(sample) >= threshold; };
    const auto& samples = clip.samples;
    const std::size_t first = (std::find_if(samples.begin(), samples.end(), audible) - samples.begin()) / clip.channels;
    const std::size_t end = (samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible)) / clip.channels;
    return slice(clip, first, end - first);
}

void fadeOut(Clip& clip) {
    const std::size_t length = clip.samples.size() / 4;
    // Counts back from the end, so the last sample is multiplied by 0. With 8 samples the length
    // is 2, and the one before it is halved.
    for (std::size_t i = 0; i < length; ++i) clip.samples.rbegin()[i] *= static_cast<float>(i) / length;
}

Clip wrapAround(const Clip& clip, std::size_t frames) {
    Clip loop{clip.channels, std::vector<float>(frames * clip.channels)};
    // In mono with `frames` 4, samples 4 and 5 land on 0 and 1. A longer tail goes round again.
    // `frames` must be at least 1 if the clip has samples.
    for (std::size_t i = 0; i < clip.samples.size(); ++i) loop.samples[i % loop.samples.size()] += clip.samples[i];
    return loop;
}

}  // namespace bake
