// Every journey relies on the scripted player to fail when it should, and to replay a run from its seed.
#include <gmock/gmock.h>

#include "core/Disk.h"
#include "engine/scene/Node.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/fixtures/Gallery.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using PlaytestTest = GameTest;

// All the scripts run in one session, one after another, so a failed script must leave the session
// fit to play the next.
TEST_F(PlaytestTest, FailsAndSaysWhy) {
    session.options().application = playtest::makeGallery;
    const std::pair<const char*, const char*> cases[] = {
        {"wait(1) tap('nowhere')", "steps:1: tap: nothing visible matches \"nowhere\""},
        {"tap('heading')", "takes no touches"},
        {"tap('eer_button')", "nothing visible"},
        {"wait_for({text = 'ない'}, 2)", "waited 2 s in vain"},
        {"tap({txet = '閉じる'})", "no condition \"txet\""},
        {"wait_until(function() error('broken') end)", "broken"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { play(each.first); }, ThrowsMessage<playtest::Failure>(HasSubstr(each.second)));
    }

    // Asking for the missing child does not throw by itself. The complaint comes out of the next
    // step, so only that call is expected to throw.
    session.get("stage").at("lost_child");
    EXPECT_THAT([&] { session.step(); }, ThrowsMessage<playtest::Failure>(HasSubstr("lost_child")));
}

TEST(Playtest, ReplaysARunFromItsSeedAndLeavesNothingBehind) {
    std::string profile;
    const auto run = [&](std::uint32_t seed) {
        playtest::Session session({.seed = seed});
        playtest::runSteps(session, "require('game').log_in()");
        playtest::runMonkey(session, 40);
        // The path is copied out while the session lives, because the session ends when this
        // lambda returns.
        profile = session.profileDir();
        return std::to_string(session.frameCount()) + session.tree();
    };
    const auto withoutPorts = [](std::string tree) {
        // Each pass erases the match it found, up to the next slash, so the search ends. Two runs
        // with one seed may still listen on different ports.
        for (std::size_t at; (at = tree.find("127.0.0.1:")) != std::string::npos;)
            tree.erase(at, tree.find('/', at) - at);
        return tree;
    };
    const std::string first = withoutPorts(run(7));
    EXPECT_EQ(withoutPorts(run(7)), first);
    // Another seed must give another result, or the equality above would prove nothing.
    EXPECT_NE(withoutPorts(run(8)), first);
    // This is the folder of the last run, whose session is gone by now.
    EXPECT_FALSE(engine::isFolder(profile));
}

}  // namespace
