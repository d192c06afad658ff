/*
 * Turns the tunes in the "sound" content folder into one bank of effects and a separate MP3 for
 * each other tune. soundJobs parses and sorts them, while the synthesis waits in each job's
 * `make`. There finish() cleans and cuts the raw clip, level() brings it to its loudness below a
 * peak ceiling, and the result is encoded or appended to the bank. A tune that fails a check ends
 * in an Error that names its source.
 */
#include "tools/bake/Sound.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/audio/BankFormat.h"
#include "tools/bake/Loudness.h"
#include "tools/bake/SoundSynth.h"

namespace bake {
namespace {

// Part of every fingerprint: raise it when a change here alters what is baked.
constexpr const char* kRecipe = "sound 2\n";

// A sample peak, 80 dB below full scale.
constexpr float kSilence = 1e-4f;
constexpr double kLongestRingSeconds = 5;

constexpr double kLoudnessTolerance = 0.1;
constexpr int kLevelAttempts = 12;
constexpr int kLimitAttempts = 8;
constexpr double kLeastYield = 0.05;
// The MP3 encoder's ripple lifts the peaks a little, so streams aim lower and are checked once encoded.
constexpr double kEncoderHeadroom = 0.5;
constexpr double kCeilingMargin = 0.05;
constexpr int kEncodeAttempts = 4;

// 20 dB down is a factor of 0.1, and 6 dB up is about 2.
float toGain(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

std::size_t framesOf(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// 16 beats at tempo 120 make 16 * 60 / 120 = 8 seconds, so the audible part must last between 7
// and 13. The second of leeway is added to `audible` because subtracting it from a loop shorter
// than that would wrap around. Trimming serves only the measurement; wrapAround gets the untrimmed
// clip.
Clip finishLoop(const Clip& raw, const Tune& tune) {
    const std::size_t frames = framesOf(tune.loopBeats * 60.0 / tune.tempo);
    const std::size_t audible = trim(raw).frames();
    if (audible + framesOf(1) < frames || audible > frames + framesOf(kLongestRingSeconds)) {
        throw Error(tune.source + ": the notes do not last " + std::to_string(tune.loopBeats) + " beats");
    }
    return wrapAround(raw, frames);
}

Clip finishOneShot(const Clip& raw, const Tune& tune) {
    Clip clip = trim(raw);
    // A limit of 0 means none. The fade follows the cut, which would otherwise end the sound
    // abruptly.
    if (tune.maxSeconds > 0 && clip.frames() > framesOf(tune.maxSeconds)) {
        clip = slice(clip, 0, framesOf(tune.maxSeconds));
        fadeOut(clip);
    }
    return clip;
}

Clip finish(const Clip& raw, const Tune& tune) {
    // Silence is refused here because level() could not find a gain for it.
    if (peakOf(raw) < kSilence) throw Error(tune.source + ": the tune is silent");
    Clip clean = raw;
    removeDc(clean);
    return tune.loopBeats > 0 ? finishLoop(clean, tune) : finishOneShot(clean, tune);
}

// Turns down the moments that stand above `ceiling` dBTP. The limiter works on the samples, so the ceiling it gets
// is lowered until the peaks between them fit as well.
void limitTruePeak(Clip& clip, double ceiling, bool loops, const std::string& source) {
    // Each attempt limits this copy afresh, so that limiting never piles up on an already limited
    // clip. A clip that fits from the start is left untouched.
    const Clip unlimited = clip;
    float sampleCeiling = toGain(ceiling);
    for (int attempt = 0; attempt < kLimitAttempts; ++attempt) {
        const double peak = truePeak(clip);
        if (peak <= ceiling) return;
        // With a ceiling of -1 and a measured peak of -0.6, the samples must come down by 0.4 dB
        // and the margin of 0.05, counted from the sample peak just reached. The first attempt
        // uses the ceiling itself.
        if (attempt > 0) sampleCeiling = peakOf(clip) * toGain(ceiling - peak - kCeilingMargin);
        clip = unlimited;
        limit(clip, sampleCeiling, loops);
    }
    throw Error(source + ": its peaks cannot be brought under " + std::to_string(ceiling) + " dBTP");
}

// At the loudness that its kind of sound is baked at, with no peak above `ceiling` dBTP.
Clip level(const Clip& finished, const Tune& tune, double ceiling) {
    // Effects are measured by their loudest moment and music over its whole length, each against
    // its own target.
    const bool isEffect = tune.effect >= 0;
    const auto loudness = [isEffect](const Clip& clip) {
        return isEffect ? loudestMomentary(clip) : integratedLoudness(clip);
    };
    const double target = isEffect ? kEffectLoudness : kMusicLoudness;
    // Limiting takes back part of each step up, so the next step follows from how much the last one brought.
    double gain = target - loudness(finished);
    double lastGain = 0;
    double lastLoudness = loudness(finished);
    for (int attempt = 0; attempt < kLevelAttempts; ++attempt) {
        Clip clip = finished;
        amplify(clip, gain);
        limitTruePeak(clip, ceiling, tune.loopBeats > 0, tune.source);
        const double reached = loudness(clip);
        if (std::abs(target - reached) <= kLoudnessTolerance) return clip;
        // For a target of -14 and a clip at -24, the first gain is 10. If limiting lets it reach
        // only -16, the yield is 8 / 10 = 0.8, and the next gain is 10 + 2 / 0.8 = 12.5. The lower
        // bound keeps a step that brought almost nothing from causing an enormous one.
        const double yield = std::clamp((reached - lastLoudness) / (gain - lastGain), kLeastYield, 1.0);
        // std::exchange hands back the gain just tried, which the next yield is measured from.
        lastGain = std::exchange(gain, gain + (target - reached) / yield);
        lastLoudness = reached;
    }
    throw Error(tune.source + ": its peaks stand too far above its loudness to reach " + std::to_string(target) +
                " LUFS");
}

// The tune is synthesized once; only levelling and encoding are repeated. The peak is measured on
// the decoded MP3, since encoding changes it.
std::string bakeStream(const Tune& tune) {
    const Clip finished = finish(synthesizeMusic(tune), tune);
    double ceiling = kTruePeakCeiling - kEncoderHeadroom;
    for (int attempt = 0; attempt < kEncodeAttempts; ++attempt) {
        std::string mp3 = encodeMp3(level(finished, tune, ceiling));
        const double peak = truePeak(decodeMp3(mp3));
        if (peak <= kTruePeakCeiling) return mp3;
        // A peak 0.2 dB too high lowers the next ceiling by 0.25.
        ceiling -= peak - kTruePeakCeiling + kCeilingMargin;
    }
    throw Error(tune.source + ": the encoded peaks stay above " + std::to_string(kTruePeakCeiling) + " dBTP");
}

// Copies the value's memory as it is, in the machine's byte order, so T must be a plain type
// without pointers.
template <typename T>
void append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Needs at least one effect, and no number twice, which bankJob checks.
std::string makeBank(const std::vector<Tune>& effects) {
    const std::vector<Clip> clips = synthesizeEffects(effects);
    // Indexed by the effect's number, so effects 0 and 3 give four entries, with 1 and 2 left as
    // they were initialised.
    std::vector<audio::BankEntry> entries(std::ranges::max(effects, {}, &Tune::effect).effect + 1);
    const std::size_t tableSize = sizeof(audio::BankHeader) + entries.size() * sizeof(audio::BankEntry);

    std::string samples;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const Clip clip = level(finish(clips[i], effects[i]), effects[i], kTruePeakCeiling - kCeilingMargin);
        // The offset counts bytes from the start of the bank, header and table included, while the
        // length counts frames.
        entries[effects[i].effect] = {static_cast<std::uint32_t>(tableSize + samples.size()),
                                      static_cast<std::uint32_t>(clip.frames())};
        // Samples must lie within -1 and 1 to fit 16 bits; 0.5 becomes 16384.
        for (const float sample : clip.samples) append(samples, static_cast<std::int16_t>(std::lround(sample * 32767)));
    }

    std::string bank;
    append(bank, audio::BankHeader{.sampleRate = kSampleRate, .count = static_cast<std::uint32_t>(entries.size())});
    for (const audio::BankEntry& entry : entries) append(bank, entry);
    return bank + samples;
}

// The fingerprint covers the text of all effects, so a change to one bakes the whole bank again.
Job bankJob(const std::vector<Tune>& effects) {
    std::string inputs = kRecipe;
    std::map<int, std::string> places;
    for (const Tune& tune : effects) {
        const auto [other, isNew] = places.emplace(tune.effect, tune.source);
        if (!isNew) throw Error(tune.source + ": the effect's number is taken by " + other->second);
        inputs += tune.abc;
    }
    return {.source = effects.front().source,
            .names = {"sound.ckb"},
            .fingerprint = sha256(inputs),
            .bundled = true,
            .make = [effects] { return std::vector{makeBank(effects)}; },
            .slow = true};
}

// `make` keeps its own copy of the tune, since it can run long after the caller's is gone.
Job streamJob(const Tune& tune) {
    return {.source = tune.source,
            .names = {tune.file},
            .fingerprint = sha256(kRecipe + tune.abc),
            .bundled = tune.bundled,
            .make = [tune] { return std::vector{bakeStream(tune)}; },
            .slow = tune.loopBeats > 0};
}

}  // namespace

// Effects are gathered from all the files before the bank is made, so their numbers must be unique
// across files. Without any effects there is no bank.
std::vector<Job> soundJobs(const std::string& contentFolder) {
    std::vector<Job> jobs;
    std::vector<Tune> effects;
    for (const std::string& name : listFiles(contentFolder + "/sound", ".abc")) {
        const std::string source = "sound/" + name;
        for (const Tune& tune : parseTunes(readFile(contentFolder + "/" + source), source)) {
            if (tune.effect >= 0) {
                effects.push_back(tune);
            } else {
                jobs.push_back(streamJob(tune));
            }
        }
    }
    if (!effects.empty()) jobs.insert(jobs.begin(), bankJob(effects));
    return jobs;
}

}  // namespace bake
