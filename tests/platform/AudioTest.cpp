/*
 * Plays generated tones through the loopback output and measures what comes out: length, pitch,
 * peak level and the steps between samples. The fixture starts the engine, and tests write a tone
 * file or sound bank to a temporary folder, open a sound from it and fetch the mix with listen()
 * or audio::render(). Some tests stop and restart the engine to check that sounds outlast it, and
 * the last ones check which faults are reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "audio/AudioEngine.h"
#include "audio/Bank.h"
#include "audio/Mixer.h"
#include "audio/Sound.h"
#include "core/Fault.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSounds.h"

namespace {

using test::Heard;
using test::kToneLevel;
using test::listen;

class AudioTest : public testing::Test {
protected:
    AudioTest() { audio::start(audio::Output::Loopback); }
    // Runs after a test's local sounds are gone and before the folder member is destroyed.
    ~AudioTest() override { audio::shutdown(); }

    // The file name is fixed, so a second call in the same test would overwrite the file behind
    // the first sound.
    std::unique_ptr<audio::Sound> openTone(double seconds) {
        test::writeToneFile(folder / "tone.mp3", {400, seconds});
        return audio::Sound::openStream(folder / "tone.mp3");
    }

    // The start of the file stays intact, so it still looks like a sound file or bank and the
    // damage shows only further in.
    static void cutInHalf(const std::string& path) {
        std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    }

    test::TempFolder folder;
    engine::FaultLog faults;
};

TEST_F(AudioTest, SpeedShortensAStreamAndRaisesItsPitch) {
    const auto sound = openTone(4);
    for (const float speed : {1.0f, 2.5f}) {
        sound->setSpeed(speed);
        sound->play();
        // Longer than the tone at either speed, so the sound also reaches its end. At 2.5 the four
        // seconds last 1.6 s and 400 Hz becomes 1000 Hz.
        const Heard heard = listen(4.5);
        EXPECT_NEAR(heard.seconds, 4 / speed, 0.01);
        EXPECT_NEAR(heard.hertz, 400 * speed, 3);
        EXPECT_FALSE(sound->isPlaying());
    }
    EXPECT_TRUE(faults.messages().empty());
}

TEST_F(AudioTest, MixersMultiplyVolumeAndSpeed) {
    const auto sound = openTone(2);
    {
        // The mixer is destroyed at the end of this block while the sound is still playing. The
        // sound has to carry on without it, at its own volume and speed.
        audio::Mixer mixer("music");
        sound->setMixer(&mixer);
        sound->play();
        mixer.setVolume(0.5f);
        mixer.setSpeed(2.5f);
        audio::Mixer::master().setVolume(0.5f);
        // Half a second at speed 2.5 uses up 1.25 s of the tone, which leaves enough for the
        // second listen. The two halved volumes multiply to a quarter.
        const Heard heard = listen(0.5);
        // The master mixer is not local to this test, so its volume has to be put back by hand.
        audio::Mixer::master().setVolume(1.0f);
        EXPECT_NEAR(heard.peak, kToneLevel / 4, 0.02);
        EXPECT_NEAR(heard.hertz, 1000, 5);
    }
    const Heard afterTheMixer = listen(0.5);
    EXPECT_NEAR(afterTheMixer.peak, kToneLevel, 0.05);
    EXPECT_NEAR(afterTheMixer.hertz, 400, 5);
}

TEST_F(AudioTest, LoopsRepeatWithoutAGap) {
    const auto sound = openTone(0.5);
    // The count is of repeats after the first pass: 6 passes of 0.5 s make 3 s. A gap at the seams
    // would lengthen that and lower the measured pitch.
    sound->setLoopCount(5);
    sound->play();
    const Heard counted = listen(3.5);
    EXPECT_NEAR(counted.seconds, 3, 0.005);
    EXPECT_NEAR(counted.hertz, 400, 2);

    sound->setLoopCount(audio::kLoopForever);
    sound->play();
    EXPECT_NEAR(listen(5).seconds, 5, 0.005);
    EXPECT_TRUE(sound->isPlaying());
}

TEST_F(AudioTest, SuspendHoldsSoundsWhereTheyAre) {
    const auto sound = openTone(1);
    sound->play();
    listen(0.4);
    audio::suspend();
    // The small allowance is for the fade-out; after it nothing is heard and the position stands
    // still, so 0.6 s of the tone is left on resuming.
    EXPECT_LT(listen(1).seconds, 0.01);
    audio::resume();
    EXPECT_NEAR(listen(1).seconds, 0.6, 0.02);

    audio::suspend();
    // A sound started during a suspension waits silently and then plays in full from its start.
    sound->play();
    EXPECT_EQ(listen(0.3).peak, 0);
    audio::resume();
    EXPECT_NEAR(listen(1.5).seconds, 1, 0.01);
}

// The largest change from one sample to the next in the left channel: a click where it is far above the sound's own.
float largestStep(const std::vector<float>& mix) {
    float largest = 0;
    // Left and right samples alternate in the mix, so the previous sample of the same channel lies
    // two places back.
    for (std::size_t i = 2; i < mix.size(); i += 2) largest = std::max(largest, std::abs(mix[i] - mix[i - 2]));
    return largest;
}

bool silentAfter(const std::vector<float>& mix, double seconds) {
    // Two samples make one frame. The mix must be at least as long as the given time, or the
    // iterator would run past its end.
    const auto first = mix.begin() + 2 * std::lround(seconds * audio::kLoopbackRate);
    return std::all_of(first, mix.end(), [](float sample) { return sample == 0; });
}

// Pausing, resuming and stopping ease the sound out and in over a few milliseconds instead of jumping to or from
// silence between two samples. A 400 Hz tone moves at most 0.04 from one sample to the next.
TEST_F(AudioTest, PauseResumeAndStopFadeInsteadOfClicking) {
    // The steepest slope of a sine wave, 2 * pi * frequency * level, divided by the sample rate.
    constexpr float kToneStep = 2 * 3.1416f * 400 * kToneLevel / audio::kLoopbackRate;
    constexpr double kFade = 0.01;
    constexpr int kOffBeat = 23;  // Frames that put each seam away from a zero crossing.
    const auto sound = openTone(3);
    // Joins the last 64 samples of one rendering to the next one, so that the step across the
    // boundary is measured too. The first rendering needs at least 64 samples.
    const auto seam = [](const std::vector<float>& before, const std::vector<float>& after) {
        std::vector<float> both(before.end() - 64, before.end());
        both.insert(both.end(), after.begin(), after.end());
        return both;
    };

    sound->play();
    // A quarter second holds exactly 100 cycles of 400 Hz and would end on a zero crossing, where
    // even a hard cut makes no click. The extra frames move the seam off it.
    const std::vector<float> playing = audio::render(audio::kLoopbackRate / 4 + kOffBeat);
    audio::suspend();
    const std::vector<float> suspended = audio::render(audio::kLoopbackRate / 10);
    EXPECT_LT(largestStep(seam(playing, suspended)), 1.5f * kToneStep) << "pause";
    EXPECT_GT(std::abs(suspended[0]), 0) << "the sound fades out rather than stopping";
    EXPECT_TRUE(silentAfter(suspended, kFade));

    audio::resume();
    const std::vector<float> resumed = audio::render(audio::kLoopbackRate / 4 + kOffBeat);
    EXPECT_LT(largestStep(seam(suspended, resumed)), 1.5f * kToneStep) << "resume";
    EXPECT_NEAR(test::listen(0.5).peak, kToneLevel, 0.05);

    sound->stop();
    const std::vector<float> stopped = audio::render(audio::kLoopbackRate / 10);
    EXPECT_LT(largestStep(seam(resumed, stopped)), 1.5f * kToneStep) << "stop";
    EXPECT_TRUE(silentAfter(stopped, kFade));
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(AudioTest, BankEffectsRestartAndSurviveAnEngineRestart) {
    test::writeToneBank(folder / "a.ckb", {{300, 0.2}, {600, 0.5}});
    // Effects are numbered from 0, so this is the 600 Hz one. The handle that load() returns is
    // gone after this statement, and the sound must still play.
    const auto sound = audio::Bank::load(folder / "a.ckb")->createSound(1);
    sound->play();
    listen(0.3);
    // Playing again at 0.3 s starts over: the full 0.5 s is heard, not the 0.2 s that were left.
    sound->play();
    EXPECT_NEAR(listen(1).seconds, 0.5, 0.01);

    sound->play();
    audio::shutdown();
    EXPECT_FALSE(sound->isPlaying());
    audio::start(audio::Output::Loopback);
    // The same sound object works with the restarted engine, without loading the bank again.
    sound->play();
    EXPECT_NEAR(listen(1).hertz, 600, 5);
}

// A program may show its first frame before its sound starts; what it played meanwhile is heard from its start.
TEST_F(AudioTest, WhatPlaysBeforeTheEngineStartsBeginsWithIt) {
    // Undoes the start made by the fixture, so that the sounds below are played with no engine
    // running.
    audio::shutdown();
    const auto music = openTone(1);
    music->setLoopCount(2);
    music->play();
    test::writeToneBank(folder / "a.ckb", {{600, 0.5}});
    const auto stopped = audio::Bank::load(folder / "a.ckb")->createSound(0);
    stopped->play();
    // Stopped before the engine exists, so it must not be heard later; its 600 Hz would disturb
    // the pitch measured below.
    stopped->stop();

    audio::start(audio::Output::Loopback);
    const Heard heard = listen(4);
    // Two repeats after the first pass make three passes of one second.
    EXPECT_NEAR(heard.seconds, 3, 0.01);
    EXPECT_NEAR(heard.hertz, 400, 3);
    EXPECT_FALSE(music->isPlaying());
}

// A mono effect shares its power between the two speakers, so that it is heard as loud as its samples measure.
TEST_F(AudioTest, MonoEffectsSoundOnBothSpeakersAtTheirOwnLoudness) {
    test::writeToneBank(folder / "a.ckb", {{500, 0.5}});
    const auto sound = audio::Bank::load(folder / "a.ckb")->createSound(0);
    sound->play();
    const std::vector<float> mix = audio::render(audio::kLoopbackRate / 4);
    std::array<float, 2> peaks{};
    // Even places are the left speaker, odd ones the right. Each gets about 0.707 of the level,
    // and the squares of the two shares add up to one.
    for (std::size_t i = 0; i < mix.size(); ++i) peaks[i % 2] = std::max(peaks[i % 2], std::abs(mix[i]));
    EXPECT_NEAR(peaks[0], kToneLevel / std::numbers::sqrt2, 0.01);
    EXPECT_NEAR(peaks[1], kToneLevel / std::numbers::sqrt2, 0.01);
}

TEST_F(AudioTest, DamagedFilesAreNamed) {
    std::ofstream(folder / "words.mp3") << "これは音ではありません";
    EXPECT_FALSE(audio::Sound::openStream(folder / "words.mp3"));
    EXPECT_FALSE(audio::Bank::load(folder / "words.mp3"));
    EXPECT_TRUE(faults.mentions("words.mp3: not a sound file"));
    EXPECT_TRUE(faults.mentions("words.mp3: not a sound bank"));

    test::writeToneBank(folder / "half.ckb", {{300, 0.1}, {600, 0.5}});
    // The second effect is five times as long as the first, so the cut falls inside it, and it is
    // the one numbered 1. A bank is refused as a whole when it is loaded.
    cutInHalf(folder / "half.ckb");
    EXPECT_FALSE(audio::Bank::load(folder / "half.ckb"));
    EXPECT_TRUE(faults.mentions("half.ckb: the sound bank is cut off at effect 1"));

    test::writeToneFile(folder / "half.mp3", {400, 2});
    cutInHalf(folder / "half.mp3");
    const auto sound = audio::Sound::openStream(folder / "half.mp3");
    // Unlike a bank, a cut stream opens and fails only when playing reaches the cut. Even an
    // endless loop must stop there instead of repeating the part that is left.
    sound->setLoopCount(audio::kLoopForever);
    sound->play();
    listen(2);
    EXPECT_TRUE(faults.mentions("half.mp3: the sound is cut off"));
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(AudioTest, ASilentEngineDecodesNothingButReportsWhatIsMissing) {
    audio::start(audio::Output::Silent);
    std::ofstream(folder / "undecodable.mp3") << "x";
    // The content is not a sound, but a silent engine does not look at it: opening still gives a
    // sound, and playing it reports nothing.
    audio::Sound::openStream(folder / "undecodable.mp3")->play();
    EXPECT_TRUE(faults.messages().empty());

    test::writeToneBank(folder / "a.ckb", {{300, 0.1}});
    // What can be checked without decoding is still reported: an effect number beyond the bank's
    // only effect, 0, and a file that does not exist.
    EXPECT_FALSE(audio::Bank::load(folder / "a.ckb")->createSound(1));
    EXPECT_FALSE(audio::Sound::openStream(folder / "absent.mp3"));
    EXPECT_TRUE(faults.mentions("a.ckb: no effect number 1"));
    EXPECT_TRUE(faults.mentions("absent.mp3"));
}

}  // namespace
