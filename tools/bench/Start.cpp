// From the start of the real program to the title's first frame, against a program that only opens a GL window.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "tools/bench/Bench.h"
#include "tools/playtest/Process.h"
#include "tools/playtest/SessionState.h"

namespace {

constexpr int kStarts = 15;

double timeToFirstFrame(const std::vector<std::string>& command) {
    int ends[2];
    if (pipe(ends) != 0) throw playtest::Failure("cannot make a pipe");
    pid_t process = 0;
    char sign = 0;
    const double time = bench::milliseconds([&] {
        process = playtest::spawn(command.front(), command, ends[1], STDOUT_FILENO);
        close(ends[1]);
        while (sign != '!' && read(ends[0], &sign, 1) == 1) continue;
    });
    waitpid(process, nullptr, 0);
    close(ends[0]);
    if (sign != '!') throw playtest::Failure(command.front() + " drew no frame");
    return time;
}

double measureStart() {
    setenv("LD_PRELOAD", FIRST_FRAME, 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    const playtest::TemporaryFolder profile;

    // By turns, so that a busy machine slows both alike.
    std::vector<double> game;
    std::vector<double> bare;
    for (int i = 0; i < kStarts; ++i) {
        game.push_back(timeToFirstFrame({GAME, "--profile", profile.path(), "--size", "640x1136"}));
        bare.push_back(timeToFirstFrame({BARE_GL}));
    }
    return bench::median(game) / bench::median(bare);
}

const bench::Figure kStart("start_vs_bare_gl", 2, measureStart);

}  // namespace
