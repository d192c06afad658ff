#include "tools/bake/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace bake {
namespace {

// The weighting filters as the standard publishes them, for 48 kHz: a shelf that lifts what the head makes louder,
// then a high-pass that drops what the ear hardly hears.
constexpr int kReferenceRate = 48000;
constexpr Biquad kHeadShelf48k{{1.53512485958697, -2.69169618940638, 1.19839281085285},
                               {-1.69065929318241, 0.73248077421585}};
constexpr Biquad kHighPass48k{{1.0, -2.0, 1.0}, {-1.99004745483398, 0.99007225036621}};

constexpr double kBlockSeconds = 0.4;
constexpr int kStepsPerBlock = 4;  // Blocks overlap by three quarters.
constexpr double kLoudnessOffset = -0.691;
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;

constexpr int kOversampling = 4;
constexpr int kInterpolationReach = 8;  // Samples on either side that an in-between value is drawn from.

// The filter that does at `rate` what `reference` does at 48 kHz: undoing the bilinear transform at 48 kHz gives the
// analogue filter behind it, which is then transformed again at the new rate.
Biquad resampled(const Biquad& reference, int rate) {
    const auto toAnalogue = [](double c0, double c1, double c2) {
        const double c = 2.0 * kReferenceRate;
        return std::array{c0 - c1 + c2, 2 * c * (c0 - c2), c * c * (c0 + c1 + c2)};  // For s^2, s and 1.
    };
    return Biquad::fromAnalogue(toAnalogue(reference.b[0], reference.b[1], reference.b[2]),
                                toAnalogue(1.0, reference.a[0], reference.a[1]), rate);
}

double toLufs(double meanSquare) {
    return meanSquare > 0 ? kLoudnessOffset + 10 * std::log10(meanSquare) : kSilentLufs;
}

// The K-weighted mean square, summed over the channels, of every 400 ms block, one block every 100 ms. A clip shorter
// than a block is one block of its own length: silence after it would rate a click quieter than it sounds.
std::vector<double> blockPowers(const Clip& clip, int rate) {
    const std::size_t step = static_cast<std::size_t>(std::lround(kBlockSeconds * rate)) / kStepsPerBlock;
    const std::size_t frames = clip.frames();
    const std::size_t steps = std::max<std::size_t>(frames / step, 1);
    std::vector<double> stepPowers(steps);
    const Biquad shelf = resampled(kHeadShelf48k, rate);
    const Biquad highPass = resampled(kHighPass48k, rate);
    for (int channel = 0; channel < clip.channels; ++channel) {
        std::vector<double> samples(frames);
        for (std::size_t i = 0; i < frames; ++i) samples[i] = clip.samples[i * clip.channels + channel];
        shelf.run(samples);
        highPass.run(samples);
        for (std::size_t i = 0; i < frames; ++i) stepPowers[std::min(i / step, steps - 1)] += samples[i] * samples[i];
    }
    if (frames < step * kStepsPerBlock) {
        return {frames > 0 ? std::accumulate(stepPowers.begin(), stepPowers.end(), 0.0) / static_cast<double>(frames)
                           : 0};
    }

    std::vector<double> blocks;
    for (std::size_t first = 0; first + kStepsPerBlock <= steps; ++first) {
        double sum = 0;
        for (int i = 0; i < kStepsPerBlock; ++i) sum += stepPowers[first + i];
        blocks.push_back(sum / static_cast<double>(step * kStepsPerBlock));
    }
    return blocks;
}

double meanOf(const std::vector<double>& powers, double gate) {
    double sum = 0;
    int count = 0;
    for (const double power : powers) {
        if (toLufs(power) <= gate) continue;
        sum += power;
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

using Taps = std::array<double, 2 * kInterpolationReach>;

// For each point between two samples, the weights of the samples around it: a sinc under a raised-cosine window.
std::array<Taps, kOversampling> interpolationTaps() {
    std::array<Taps, kOversampling> taps{};
    for (int phase = 0; phase < kOversampling; ++phase) {
        for (int k = 1 - kInterpolationReach; k <= kInterpolationReach; ++k) {
            const double x = k - static_cast<double>(phase) / kOversampling;
            const double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / kInterpolationReach);
            taps[phase][k + kInterpolationReach - 1] = sinc * window;
        }
    }
    return taps;
}

}  // namespace

double integratedLoudness(const Clip& clip, int sampleRate) {
    const std::vector<double> blocks = blockPowers(clip, sampleRate);
    const double relativeGate = toLufs(meanOf(blocks, kAbsoluteGate)) + kRelativeGate;
    return toLufs(meanOf(blocks, std::max(kAbsoluteGate, relativeGate)));
}

double loudestMomentary(const Clip& clip, int sampleRate) {
    return toLufs(std::ranges::max(blockPowers(clip, sampleRate)));
}

double truePeak(const Clip& clip) {
    static const std::array<Taps, kOversampling> taps = interpolationTaps();
    const auto frames = static_cast<std::ptrdiff_t>(clip.frames());
    double peak = 0;
    for (int channel = 0; channel < clip.channels; ++channel) {
        const auto at = [&](std::ptrdiff_t frame) {
            return frame < 0 || frame >= frames ? 0.0 : clip.samples[frame * clip.channels + channel];
        };
        for (std::ptrdiff_t frame = 0; frame < frames; ++frame) {
            for (const Taps& weights : taps) {
                double sum = 0;
                for (int k = 0; k < 2 * kInterpolationReach; ++k)
                    sum += weights[k] * at(frame + k + 1 - kInterpolationReach);
                peak = std::max(peak, std::abs(sum));
            }
        }
    }
    return peak > 0 ? 20 * std::log10(peak) : kSilentLufs;
}

double dcOffset(const Clip& clip) {
    double furthest = 0;
    for (int channel = 0; channel < clip.channels; ++channel) {
        double sum = 0;
        for (std::size_t i = channel; i < clip.samples.size(); i += clip.channels) sum += clip.samples[i];
        const double mean = clip.frames() > 0 ? sum / static_cast<double>(clip.frames()) : 0;
        if (std::abs(mean) > std::abs(furthest)) furthest = mean;
    }
    return furthest;
}

}  // namespace bake
