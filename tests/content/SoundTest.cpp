/*
 * Tests the sounds from both ends: the baked files as they are installed, and the tools that
 * measure and bake them. Installed streams and the effects in the bank are decoded into clips and
 * measured for loudness, true peak and offset. The measuring functions are themselves tested on
 * sine tones whose readings are known beforehand. Small tunes written to a temporary folder go
 * through the baker, to check loop lengths and error messages, and the named effects are played
 * through the loopback output.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "System/Se.h"
#include "audio/AudioEngine.h"
#include "audio/Bank.h"
#include "audio/Sound.h"
#include "core/FileSearch.h"
#include "platform/audio/BankFormat.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSounds.h"
#include "tools/bake/Loudness.h"
#include "tools/bake/Sound.h"
#include "tools/bake/SoundSynth.h"

namespace {

// A short sound's mean strays this far from zero by its shape alone; the offsets that wasted headroom were ten times
// it.
constexpr double kMostDcOffset = 0.003;
// In loudness units, to either side of the target.
constexpr double kLoudnessTolerance = 1.0;

// The bank is a header, then its entries one after another, then 16-bit samples at the offset that
// each entry gives from the start of the file. The structures are copied out, because the bytes of
// a string need not be aligned for them.
std::vector<std::pair<std::string, bake::Clip>> bankedEffects(const std::string& path) {
    const std::string bank = bake::readFile(path);
    audio::BankHeader header;
    std::memcpy(&header, bank.data(), sizeof header);
    EXPECT_EQ(header.sampleRate, static_cast<std::uint32_t>(bake::kSampleRate));
    std::vector<std::pair<std::string, bake::Clip>> effects;
    for (std::uint32_t number = 0; number < header.count; ++number) {
        audio::BankEntry entry;
        std::memcpy(&entry, bank.data() + sizeof header + number * sizeof entry, sizeof entry);
        std::vector<std::int16_t> samples(entry.frames);
        std::memcpy(samples.data(), bank.data() + entry.offset, samples.size() * sizeof(std::int16_t));
        bake::Clip clip{1, {}};
        // Scales to the range from -1 up to just under 1: -32768 becomes -1 and 16384 becomes 0.5.
        for (const std::int16_t sample : samples) clip.samples.push_back(sample / 32768.0f);
        // An empty entry is left out, but the name keeps the number in the bank, so a failure
        // still points at the right effect.
        if (!clip.samples.empty()) effects.emplace_back("effect " + std::to_string(number), std::move(clip));
    }
    return effects;
}

// Every sound plays at the loudness of its kind, so that no screen is louder than the next and every effect stands
// the same way above the music; none reaches the ceiling between its samples, and none sits off zero.
TEST(SoundContent, EverySoundIsBakedAtTheLoudnessOfItsKind) {
    int streams = 0;
    for (const std::string folder : {"bundle/sound", "download/sound"}) {
        const std::string path = engine::installedAssetFolder() + folder;
        for (const std::string& name : bake::listFiles(path, ".mp3")) {
            SCOPED_TRACE(name);
            const bake::Clip clip = bake::readSound(path + "/" + name);
            // Music is judged by its loudness over the whole length. Effects are judged further
            // down by their loudest moment, since the silence around a short sound would say
            // little about how loud it seems.
            EXPECT_NEAR(bake::integratedLoudness(clip), bake::kMusicLoudness, kLoudnessTolerance);
            EXPECT_LE(bake::truePeak(clip), bake::kTruePeakCeiling);
            EXPECT_LE(std::abs(bake::dcOffset(clip)), kMostDcOffset);
            ++streams;
        }
    }
    // Guards against folders that are empty or not found as expected, where the loop would pass
    // without measuring much.
    EXPECT_GT(streams, 30);

    const auto effects = bankedEffects(engine::installedAssetFolder() + "bundle/sound/sound.ckb");
    EXPECT_GT(effects.size(), static_cast<std::size_t>(Se::GachaOpenSuperRare));
    for (const auto& [name, clip] : effects) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(bake::loudestMomentary(clip), bake::kEffectLoudness, kLoudnessTolerance);
        EXPECT_LE(bake::truePeak(clip), bake::kTruePeakCeiling);
        EXPECT_LE(std::abs(bake::dcOffset(clip)), kMostDcOffset);
    }
}

bake::Clip sine(double hertz, double decibels, double seconds, int channels = 2, double phase = 0) {
    bake::Clip clip{channels, {}};
    // Decibels to a factor: -20 gives 0.1 and -6 gives about 0.5. This is the height of the crest,
    // not the mean level.
    const double amplitude = std::pow(10, decibels / 20);
    for (int i = 0; i < std::lround(seconds * bake::kSampleRate); ++i) {
        const double value = amplitude * std::sin(2 * std::numbers::pi * hertz * i / bake::kSampleRate + phase);
        // Channels are interleaved, so each value is written once for each channel.
        clip.samples.insert(clip.samples.end(), channels, static_cast<float>(value));
    }
    return clip;
}

// Joins the clips in time. The result keeps the first clip's channel count and takes the second's
// samples as they are, so both must have the same number of channels.
bake::Clip operator+(bake::Clip first, const bake::Clip& second) {
    first.samples.insert(first.samples.end(), second.samples.begin(), second.samples.end());
    return first;
}

// The broadcasters' reference signals: a 1 kHz tone at -23 dB in both channels reads -23 LUFS, and quiet stretches
// under either gate leave the reading alone. At 60 Hz the weighting's response at 48 kHz is 3.6 dB below 1 kHz.
TEST(SoundLoudness, MeasuresAsTheReferenceSignalsRead) {
    // In the second case the absolute gate at -70 drops the -72 stretches. The rest, 60 seconds at
    // -23 and 20 at -36, averages about -24.2, which puts the relative gate ten lower at -34.2.
    // The -36 stretches fall below it, and -23 remains.
    const std::pair<const char*, bake::Clip> cases[] = {
        {"steady", sine(1000, -23, 20)},
        {"stretches under both gates",
         sine(1000, -72, 10) + sine(1000, -36, 10) + sine(1000, -23, 60) + sine(1000, -36, 10) + sine(1000, -72, 10)},
    };
    for (const auto& [name, clip] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(bake::integratedLoudness(clip), -23, 0.1);
    }
    EXPECT_NEAR(bake::integratedLoudness(sine(1000, -23, 0.2)), -23, 0.1) << "a clip shorter than a block";
    // The loud half second is long enough to hold a whole 0.4 second window, so the quieter tone
    // on both sides must not pull the reading down.
    EXPECT_NEAR(bake::loudestMomentary(sine(1000, -33, 5) + sine(1000, -23, 0.5) + sine(1000, -33, 5)), -23, 0.1);
    EXPECT_NEAR(bake::integratedLoudness(sine(60, -23, 5)), -23 - 3.6, 0.1);
    // All of it lies under the absolute gate, so nothing is left to average and the fixed value
    // for silence is expected.
    EXPECT_EQ(bake::integratedLoudness(sine(1000, -80, 5)), bake::kSilentLufs);
}

// A tone at a quarter of the sample rate, sampled at 45 degrees, never has a sample on its crest.
TEST(SoundLoudness, FindsThePeakBetweenTheSamples) {
    const bake::Clip clip = sine(bake::kSampleRate / 4.0, -6, 1, 1, std::numbers::pi / 4);
    // The samples fall at 45, 135, 225 and 315 degrees, where the sine is 0.707 of its crest or
    // minus that. This is 3 dB less, so a tone at -6 shows -9 in its samples, and the true peak
    // must still find -6.
    EXPECT_NEAR(20 * std::log10(bake::peakOf(clip)), -9, 0.1);
    EXPECT_NEAR(bake::truePeak(clip), -6, 0.2);

    bake::Clip offset = sine(1000, -6, 1, 2);
    // Steps through the second channel alone. The expected offset is the full -0.02, not the -0.01
    // that a mean over both channels would give, so a fault in one channel can't hide behind the
    // other.
    for (std::size_t i = 1; i < offset.samples.size(); i += 2) offset.samples[i] -= 0.02f;
    EXPECT_NEAR(bake::dcOffset(offset), -0.02, 1e-4);
    bake::removeDc(offset);
    EXPECT_NEAR(bake::dcOffset(bake::slice(offset, bake::kSampleRate / 2, bake::kSampleRate)), 0, 1e-4);
}

// Bakes the first job of a content folder that holds only `abc`.
std::string bakeTune(const std::string& abc) {
    // The folder lasts until the return, so the job must be made here: it is the finished bytes
    // that leave the function, not a job that would look for its source later.
    const test::TempFolder content;
    bake::writeFile(content / "sound/tune.abc", abc);
    return bake::soundJobs(content.path()).at(0).make().at(0);
}

std::string tune(const std::string& settings, const std::string& notes) {
    return "X:1\nT:Tune\n%%bake " + settings + "\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 80\n" + notes + "\n";
}

TEST(SoundContent, EveryNamedEffectSoundsAtOnceAndEnds) {
    const auto bank = audio::Bank::load(engine::installedAssetFolder() + "bundle/sound/sound.ckb");
    ASSERT_TRUE(bank);
    audio::start(audio::Output::Loopback);
    for (int number = 0; number <= static_cast<int>(Se::GachaOpenSuperRare); ++number) {
        SCOPED_TRACE(number);
        const auto sound = bank->createSound(number);
        ASSERT_TRUE(sound);
        sound->play();
        // Sound must come within the first tenth of a second, so silence baked in front of an
        // effect fails. After three more seconds it must have ended by itself.
        EXPECT_GT(test::listen(0.1).peak, 0);
        audio::render(3 * audio::kLoopbackRate);
        EXPECT_FALSE(sound->isPlaying());
    }
    audio::shutdown();
}

TEST(SoundBake, ALoopLastsExactlyItsBeats) {
    const test::TempFolder out;
    bake::writeFile(out / "loop.mp3", bakeTune(tune("file loop.mp3 loop 4", "CEGc|")));
    SF_INFO info{};
    sf_close(sf_open((out / "loop.mp3").c_str(), SFM_READ, &info));
    // The info starts out zeroed, and 0 equals twice 0, so without this line a file that could not
    // be read might pass the next check.
    EXPECT_GT(info.frames, 0);
    // Four beats at 120 a minute are two seconds. The count must match to the frame, since even a
    // little padding would be heard as a gap at each turn of the loop.
    EXPECT_EQ(info.frames, 2 * info.samplerate);
}

// Each tune has a single fault: a misspelt setting, neither a file nor an effect, notes borrowed
// from a tune that isn't there, a bar of three beats, four beats where the loop claims 16, and
// nothing but a rest.
TEST(SoundBake, FaultyTunesFailWithTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {tune("file a.mp3 lop 4", "CEGc|"), "tune.abc:3: unknown setting \"lop\""},
        {tune("bundled", "CEGc|"), "tune.abc:1: a tune needs either"},
        {tune("file a.mp3 notes-of 7", ""), "tune.abc:3: \"notes-of\""},
        {tune("file a.mp3", "CEGc|CEG|CEGc|"), "tune.abc:1: faulty notation"},
        {tune("file a.mp3 loop 16", "CEGc|"), "tune.abc:1: the notes do not last 16 beats"},
        {tune("effect 0", "z4|"), "tune.abc:1: the tune is silent"},
    };
    for (const auto& [abc, message] : cases) {
        EXPECT_THAT([&] { bakeTune(abc); }, testing::ThrowsMessage<bake::Error>(testing::HasSubstr(message)));
    }
}

}  // namespace
