// playtest SCENARIO.lua plays a scenario; playtest --monkey N makes random inputs, after the scenario if there is one.
#include <fmt/core.h>

#include <enet/enet.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "tools/playtest/Monkey.h"
#include "tools/playtest/Scenario.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/Stillness.h"

namespace {

// The reason comes last, where it is seen first.
void reportFailure(playtest::Session& session, const std::string& reason) {
    // A reference into the session's options, so the folder chosen here is set for the session
    // too.
    std::string& shots = session.options().shotsDir;
    if (shots.empty()) shots = std::filesystem::temp_directory_path() / "playtest";
    // The session has just failed, so looking into it may throw as well. That is caught here, and
    // the reason is still printed. The tree comes before the screenshot, so it is kept if the
    // screenshot fails.
    try {
        session.allowFault("");
        fmt::print(stderr, "{}\n", session.tree());
        session.shot("failure");
        fmt::print(stderr, "screenshot: {}/failure.png\n", shots);
    } catch (const std::exception& error) {
        fmt::print(stderr, "no screenshot: {}\n", error.what());
    }
    fmt::print(stderr, "FAILED at frame {} with seed {}: {}\n", session.frameCount(), session.options().seed, reason);
}

int play(const playtest::Options& options, const std::string& scenario, int monkeyInputs) {
    // Made outside the try block: a session that cannot be built leaves nothing to report on, and
    // its exception goes on to main, which returns 2. Later failures return 1, while the session
    // still exists for reportFailure.
    playtest::Session session(options);
    try {
        if (!scenario.empty()) playtest::runScenario(session, scenario);
        if (monkeyInputs > 0) playtest::runMonkey(session, monkeyInputs);
        // Inside the try block, so that an error while quitting also fails the run.
        session.quit();
    } catch (const std::exception& error) {
        reportFailure(session, error.what());
        return 1;
    }
    fmt::print("passed: {} frames\n", session.frameCount());
    return 0;
}

}  // namespace

// The network library's clock, for every connection of this process and the relay's: it leaves out the time that
// this process or its rival stood still.
extern "C" enet_uint32 enet_time_get() {
    // The name, the signature and the C linkage must match ENet's declaration, or the library's
    // calls would not reach this function. ENet reckons its timeouts and resends from this clock.
    return playtest::stillness::networkMilliseconds();
}

int main(int argc, char** argv) {
    playtest::Options options;
    std::string scenario;
    std::string size = "640x1136";
    int monkeyInputs = 0;

    CLI::App flags("Plays Soul Capsule without a window. See docs/playtest.md.");
    flags.add_option("scenario", scenario, "A Lua scenario")->check(CLI::ExistingFile);
    flags.add_option("--seed", options.seed, "The source of all chance");
    flags.add_option("--shots", options.shotsDir, "Where screenshots go");
    flags.add_option("--profile", options.profileDir, "A player's folder to use and keep");
    flags.add_option("--server", options.serverUrl, "Another server than the run's own");
    flags.add_option("--size", size, "The screen, as WxH");
    flags.add_option("--monkey", monkeyInputs, "Make this many random inputs")->check(CLI::PositiveNumber);
    flags.add_flag("--real-time", options.realTime, "Let each frame take its 1/60 s");
    // Returns from main at once for --help or a bad argument, with the exit code of CLI11.
    CLI11_PARSE(flags, argc, argv);

    try {
        // Comes before play, so before a session exists.
        playtest::stillness::joinShared();
        // PositiveNumber refuses an explicit --monkey 0, so zero here means that the flag was not
        // given.
        if (scenario.empty() && monkeyInputs == 0) throw playtest::Failure("give a scenario, or --monkey N");
        // The default size goes through the same parsing as one from the command line.
        const auto extent = desktop::parseExtent(size);
        if (!extent) throw playtest::Failure("--size takes a width and a height, as 640x1136");
        options.size = *extent;
        return play(options, scenario, monkeyInputs);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 2;
    }
}
