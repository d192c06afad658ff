#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "audio/AudioEngine.h"
#include "audio/Bank.h"
#include "audio/Mixer.h"
#include "audio/Sound.h"
#include "engine/core/Fault.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSounds.h"

namespace {

using test::Heard;
using test::kToneLevel;
using test::listen;

class AudioTest : public testing::Test {
protected:
    AudioTest() { audio::start(audio::Output::Loopback); }
    ~AudioTest() override { audio::shutdown(); }

    std::unique_ptr<audio::Sound> openTone(double seconds) {
        test::writeToneFile(folder / "tone.mp3", {400, seconds});
        return audio::Sound::openStream(folder / "tone.mp3");
    }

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
        audio::Mixer mixer("music");
        sound->setMixer(&mixer);
        sound->play();
        mixer.setVolume(0.5f);
        mixer.setSpeed(2.5f);
        audio::Mixer::master().setVolume(0.5f);
        const Heard heard = listen(0.5);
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
    EXPECT_LT(listen(1).seconds, 0.01);
    audio::resume();
    EXPECT_NEAR(listen(1).seconds, 0.6, 0.02);

    audio::suspend();
    sound->play();
    EXPECT_EQ(listen(0.3).peak, 0);
    audio::resume();
    EXPECT_NEAR(listen(1.5).seconds, 1, 0.01);
}

TEST_F(AudioTest, BankEffectsRestartAndSurviveAnEngineRestart) {
    test::writeToneBank(folder / "a.ckb", {{300, 0.2}, {600, 0.5}});
    const auto sound = audio::Bank::load(folder / "a.ckb")->createSound(1);
    sound->play();
    listen(0.3);
    sound->play();
    EXPECT_NEAR(listen(1).seconds, 0.5, 0.01);

    sound->play();
    audio::shutdown();
    EXPECT_FALSE(sound->isPlaying());
    audio::start(audio::Output::Loopback);
    sound->play();
    EXPECT_NEAR(listen(1).hertz, 600, 5);
}

TEST_F(AudioTest, DamagedFilesAreNamed) {
    std::ofstream(folder / "words.mp3") << "これは音ではありません";
    EXPECT_FALSE(audio::Sound::openStream(folder / "words.mp3"));
    EXPECT_FALSE(audio::Bank::load(folder / "words.mp3"));
    EXPECT_TRUE(faults.mentions("words.mp3: not a sound file"));
    EXPECT_TRUE(faults.mentions("words.mp3: not a sound bank"));

    test::writeToneBank(folder / "half.ckb", {{300, 0.1}, {600, 0.5}});
    cutInHalf(folder / "half.ckb");
    EXPECT_FALSE(audio::Bank::load(folder / "half.ckb"));
    EXPECT_TRUE(faults.mentions("half.ckb: the sound bank is cut off at effect 1"));

    test::writeToneFile(folder / "half.mp3", {400, 2});
    cutInHalf(folder / "half.mp3");
    const auto sound = audio::Sound::openStream(folder / "half.mp3");
    sound->setLoopCount(audio::kLoopForever);
    sound->play();
    listen(2);
    EXPECT_TRUE(faults.mentions("half.mp3: the sound is cut off"));
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(AudioTest, ASilentEngineDecodesNothingButReportsWhatIsMissing) {
    audio::start(audio::Output::Silent);
    std::ofstream(folder / "undecodable.mp3") << "x";
    audio::Sound::openStream(folder / "undecodable.mp3")->play();
    EXPECT_TRUE(faults.messages().empty());

    test::writeToneBank(folder / "a.ckb", {{300, 0.1}});
    EXPECT_FALSE(audio::Bank::load(folder / "a.ckb")->createSound(1));
    EXPECT_FALSE(audio::Sound::openStream(folder / "absent.mp3"));
    EXPECT_TRUE(faults.mentions("a.ckb: no effect number 1"));
    EXPECT_TRUE(faults.mentions("absent.mp3"));
}

}  // namespace
