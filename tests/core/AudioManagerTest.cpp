/*
 * Tests the audio manager through a loopback output, where the mix can be measured instead of
 * heard. Each test gets a temporary folder of tones, a bank of two and two single files, with the
 * file search opened on it. It then plays and stops sounds and lets pitch() name the tone, while
 * the fault log shows whether a missing file was reported.
 */
#include "System/AudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "System/UserDefaultCache.h"
#include "anim/Packs.h"
#include "core/Fault.h"
#include "core/FileSearch.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSounds.h"

namespace {

using test::listen;

// Every sound is a tone of its own pitch, so the mix tells which one plays.
class AudioManagerTest : public testing::Test {
protected:
    AudioManagerTest() {
        std::filesystem::create_directory(folder / "sound");
        test::writeToneBank(folder / "sound/sound.ckb", {{200, 1}, {300, 1}});
        test::writeToneFile(folder / "sound/home.mp3", {400, 1});
        test::writeToneFile(folder / "sound/voice.mp3", {600, 1});
        engine::FileSearch::instance().open(folder.path(), "");
        initAudio(audio::Output::Loopback);
        manager.loadBank("sound.ckb");
    }

    // The manager, the stored settings and the fast flag outlive the test object, so they are put
    // back here; a test that left "se" off would silence the effects of the next one.
    ~AudioManagerTest() override {
        AudioManager::destroyInstance();
        localStore().setBoolForKey("se", true);
        localStore().setBoolForKey("bgm", true);
        anim::setFast(false);
    }

    // To the nearest hundred hertz, once the last change has settled; 0 is silence.
    static int pitch() {
        listen(0.03);
        // Adding 0.5 before the cast rounds to the nearest: 1480 Hz gives 15.3, cut to 15, hence
        // 1500.
        return static_cast<int>(listen(0.1).hertz / 100 + 0.5) * 100;
    }

    void hurry(bool fast) {
        anim::setFast(fast);
        manager.changePlaySimpleSpeed();
    }

    test::TempFolder folder;
    engine::FaultLog faults;
    AudioManager& manager = *AudioManager::getInstance();
};

TEST_F(AudioManagerTest, EffectsPlayAndStop) {
    manager.playSe(Se::None);
    manager.playSe(Se::DialogOpen);
    manager.stopSe(Se::Footer);
    EXPECT_EQ(pitch(), 300);
    manager.stopSe(Se::DialogOpen);
    manager.playSimpleSe("voice.mp3");
    EXPECT_EQ(pitch(), 600);
    manager.stopSimpleSe("voice.mp3");
    manager.playSe(0);
    EXPECT_EQ(pitch(), 200);
    manager.seAllStop();
    EXPECT_EQ(pitch(), 0);
    EXPECT_TRUE(faults.messages().empty());
}

TEST_F(AudioManagerTest, TheSettingsSilenceEffectsAndMusicSeparately) {
    localStore().setBoolForKey("se", false);
    manager.playSe(0);
    manager.playSimpleSe("voice.mp3");
    EXPECT_EQ(pitch(), 0);

    localStore().setBoolForKey("bgm", false);
    manager.playBackgroundMusic("home.mp3", kLoopForever, 1.0f);
    EXPECT_EQ(listen(0.1).peak, 0);
    // The track was started silent rather than refused: setting a volume makes its 400 Hz heard
    // without another play call, though "bgm" is still off.
    manager.setBackgroundMusicVolume(1.0f);
    EXPECT_EQ(pitch(), 400);
}

TEST_F(AudioManagerTest, TheCurrentMusicRestartsOnlyAfterStop) {
    manager.playBackgroundMusic("home.mp3", kPlayOnce, 0.6f);
    listen(0.5);
    // This file is already playing, so the call changes nothing: half of the one-second tone is
    // left, it does not loop, and the volume stays 0.6.
    manager.playBackgroundMusic("home.mp3", kLoopForever, 1.0f);
    EXPECT_NEAR(listen(1).seconds, 0.5, 0.01);
    EXPECT_EQ(manager.getBackgroundMusicVolume(), 0.6f);

    manager.stop();
    manager.playBackgroundMusic("home.mp3", kPlayOnce, 1.0f);
    EXPECT_NEAR(listen(1.5).seconds, 1, 0.01);
}

TEST_F(AudioManagerTest, ASavedPathBringsBackItsMusicOrItsSilence) {
    // Taken before any music plays, this path stands for silence, and playing it later stops the
    // music without a fault.
    const std::string silence = manager.getCurrentMusicPath();
    manager.playBackgroundMusic("home.mp3", kLoopForever, 1.0f);
    const std::string home = manager.getCurrentMusicPath();
    manager.playBackgroundMusic("voice.mp3", kLoopForever, 1.0f);
    EXPECT_EQ(pitch(), 600);
    manager.playBackgroundMusic(home, kLoopForever, 1.0f);
    EXPECT_EQ(pitch(), 400);
    manager.playBackgroundMusic(silence, kLoopForever, 1.0f);
    EXPECT_EQ(pitch(), 0);
    EXPECT_TRUE(faults.messages().empty());
}

TEST_F(AudioManagerTest, HurryingSpeedsUpAVoiceWithoutLeavingItFast) {
    manager.playSimpleSe("voice.mp3");
    hurry(true);
    EXPECT_EQ(pitch(), 1500);
    // The hurried voice runs out during this second, so the 600 Hz below can come only from the
    // new play.
    listen(1);
    hurry(false);
    manager.playSimpleSe("voice.mp3");
    EXPECT_EQ(pitch(), 600);
}

TEST_F(AudioManagerTest, AMissingFileIsReportedAndTriedAgain) {
    manager.playSimpleSe("late.mp3");
    EXPECT_TRUE(faults.mentions("late.mp3"));
    test::writeToneFile(folder / "sound/late.mp3", {700, 0.3});
    engine::FileSearch::instance().invalidate();
    manager.playSimpleSe("late.mp3");
    EXPECT_EQ(pitch(), 700);
}

TEST_F(AudioManagerTest, AMotionKeyPlaysTheCardsOwnSoundOrElseTheCommonOne) {
    test::writeToneFile(folder / "sound/behavior_012_3.mp3", {700, 0.5});
    test::writeToneFile(folder / "sound/behavior_000_3.mp3", {800, 0.5});
    EXPECT_TRUE(manager.playBehaviorSe("se_3", 12));
    // Neither card 12 nor the common set 000 has a sound 5: the answer is false, no fault is
    // logged, and the 700 Hz tone plays on.
    EXPECT_FALSE(manager.playBehaviorSe("se_5", 12));
    EXPECT_EQ(pitch(), 700);
    EXPECT_TRUE(manager.playBehaviorSe("se_3", 13));
    EXPECT_EQ(pitch(), 800);
    EXPECT_TRUE(faults.messages().empty());
}

}  // namespace
