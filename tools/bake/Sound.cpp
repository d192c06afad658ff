#include "tools/bake/Sound.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/audio/BankFormat.h"
#include "tools/bake/SoundSynth.h"

namespace bake {
namespace {

// Part of every fingerprint: raise it when a change here alters what is baked.
constexpr const char* kRecipe = "sound 1\n";

constexpr float kSilence = 1e-4f;
constexpr double kLongestRingSeconds = 5;

std::size_t framesOf(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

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
    if (tune.maxSeconds > 0 && clip.frames() > framesOf(tune.maxSeconds)) {
        clip = slice(clip, 0, framesOf(tune.maxSeconds));
        fadeOut(clip);
    }
    return clip;
}

Clip finish(const Clip& raw, const Tune& tune) {
    if (peakOf(raw) < kSilence) throw Error(tune.source + ": the tune is silent");
    Clip clip = tune.loopBeats > 0 ? finishLoop(raw, tune) : finishOneShot(raw, tune);
    normalize(clip, static_cast<float>(tune.peak));
    return clip;
}

template <typename T>
void append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string makeBank(const std::vector<Tune>& effects) {
    const std::vector<Clip> clips = synthesizeEffects(effects);
    std::vector<audio::BankEntry> entries(std::ranges::max(effects, {}, &Tune::effect).effect + 1);
    const std::size_t tableSize = sizeof(audio::BankHeader) + entries.size() * sizeof(audio::BankEntry);

    std::string samples;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const Clip clip = finish(clips[i], effects[i]);
        entries[effects[i].effect] = {static_cast<std::uint32_t>(tableSize + samples.size()),
                                      static_cast<std::uint32_t>(clip.frames())};
        for (const float sample : clip.samples) append(samples, static_cast<std::int16_t>(std::lround(sample * 32767)));
    }

    std::string bank;
    append(bank, audio::BankHeader{.sampleRate = kSampleRate, .count = static_cast<std::uint32_t>(entries.size())});
    for (const audio::BankEntry& entry : entries) append(bank, entry);
    return bank + samples;
}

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

Job streamJob(const Tune& tune) {
    return {.source = tune.source,
            .names = {tune.file},
            .fingerprint = sha256(kRecipe + tune.abc),
            .bundled = tune.bundled,
            .make = [tune] { return std::vector{encodeMp3(finish(synthesizeMusic(tune), tune))}; },
            .slow = tune.loopBeats > 0};
}

}  // namespace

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
