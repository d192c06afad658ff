/*
 * Generates sine tones, stores them as an MP3 or a sound bank, and measures length, pitch and peak
 * in the rendered mix. Both writers take their samples from samplesOf(), so a test can compare
 * what listen() reports with the Tone it wrote.
 */
#include "tests/support/TestSounds.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "audio/AudioEngine.h"
#include "audio/BankFormat.h"

namespace test {
namespace {

// Not the loopback device's rate, so that a sound played at the wrong rate is off pitch.
constexpr int kRate = 44100;

// One channel of 16-bit samples: half a second gives 22050 of them, peaking near 16383.
std::vector<short> samplesOf(Tone tone) {
    std::vector<short> samples;
    for (int i = 0; i < std::lround(tone.seconds * kRate); ++i) {
        const double value = kToneLevel * std::sin(2 * std::numbers::pi * tone.hertz * i / kRate);
        samples.push_back(static_cast<short>(value * 32767));
    }
    return samples;
}

void put(std::ostream& file, const void* bytes, std::size_t size) {
    file.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

}  // namespace

void writeToneFile(const std::string& path, Tone tone) {
    SF_INFO info{.samplerate = kRate, .channels = 2, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // As floats: the MP3 writer garbles 16-bit stereo input.
    std::vector<float> samples;
    // Each sample goes in twice, as the left and right of one interleaved frame.
    for (const short sample : samplesOf(tone)) samples.insert(samples.end(), 2, sample / 32768.0f);
    sf_write_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
}

// The file holds the header, then all entries, then all samples, so the samples are collected
// until the last entry is written.
void writeToneBank(const std::string& path, const std::vector<Tone>& tones) {
    std::ofstream file(path, std::ios::binary);
    const audio::BankHeader header{.sampleRate = kRate, .count = static_cast<std::uint32_t>(tones.size())};
    put(file, &header, sizeof header);

    std::vector<short> all;
    for (const Tone& tone : tones) {
        const std::vector<short> samples = samplesOf(tone);
        // Counted in bytes from the start of the file, while the entry's second number counts
        // samples. With two tones, the first of 441 samples, the second starts 882 bytes after the
        // entries.
        const std::size_t offset = sizeof header + tones.size() * sizeof(audio::BankEntry) + all.size() * sizeof(short);
        const audio::BankEntry entry{static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(samples.size())};
        put(file, &entry, sizeof entry);
        all.insert(all.end(), samples.begin(), samples.end());
    }
    put(file, all.data(), all.size() * sizeof(short));
}

// Each change from negative to positive counts as a cycle, so 100 cycles in 0.25 seconds are 400
// Hz. Silence before the sound counts towards the seconds and lowers the pitch.
Heard listen(double seconds) {
    constexpr float kAudible = 0.02f;
    const std::vector<float> mix = audio::render(static_cast<int>(seconds * audio::kLoopbackRate));
    Heard heard;
    int cycles = 0;
    bool above = false;
    for (std::size_t frame = 0; frame < mix.size() / 2; ++frame) {
        const float sample = mix[frame * 2];
        // Skipping quiet samples leaves `above` as it was, so noise around zero adds no cycles.
        if (std::abs(sample) < kAudible) continue;
        heard.seconds = static_cast<double>(frame + 1) / audio::kLoopbackRate;
        heard.peak = std::max<double>(heard.peak, std::abs(sample));
        if (sample > 0 && !above) ++cycles;
        above = sample > 0;
    }
    // Without an audible sample both numbers are 0, and the division is skipped.
    if (cycles > 0) heard.hertz = cycles / heard.seconds;
    return heard;
}

}  // namespace test
