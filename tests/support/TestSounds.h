// Pure tones as sound files and banks, and measurements of what the loopback device mixed from them.
#pragma once

#include <string>
#include <vector>

namespace test {

struct Tone {
    double hertz;
    double seconds;
};

constexpr double kToneLevel = 0.5;

/// A stereo MP3.
void writeToneFile(const std::string& path, Tone tone);
void writeToneBank(const std::string& path, const std::vector<Tone>& tones);

struct Heard {
    double seconds = 0;  ///< Until the last audible sample.
    double hertz = 0;
    double peak = 0;
};

/// Mixes the next `seconds` and measures the left channel.
Heard listen(double seconds);

}  // namespace test
