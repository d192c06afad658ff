#include <gmock/gmock.h>
#include <sndfile.h>

#include "System/Se.h"
#include "audio/AudioEngine.h"
#include "audio/Bank.h"
#include "audio/Sound.h"
#include "engine/files/FileSearch.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSounds.h"
#include "tools/bake/Sound.h"

namespace {

// Bakes the first job of a content folder that holds only `abc`.
std::string bakeTune(const std::string& abc) {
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
    EXPECT_GT(info.frames, 0);
    EXPECT_EQ(info.frames, 2 * info.samplerate);
}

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
