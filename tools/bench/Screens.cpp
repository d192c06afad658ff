// A tour of the screens that tour.lua lists. The times are those of the worst screen; BENCH_SCREENS=1 shows them all.
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>

#include "tools/bench/Bench.h"
#include "tools/playtest/Fixture.h"
#include "tools/playtest/Scenario.h"
#include "tools/playtest/Session.h"

namespace {

constexpr int kOpeningFrames = 30;
constexpr int kLogicFrames = 600;

double s_worstLogic = 0;
double s_worstOpening = 0;

// A screen may be built some frames after the tap, when an answer or a fade is in, so its opening is the longest
// drawn frame from the tap on.
double openByTap(playtest::Session& session, engine::Vec2 point) {
    session.draw();
    session.press(point);
    const double first = bench::milliseconds([&] {
        session.release();
        session.draw();
    });
    const std::vector<double> later = bench::sample(kOpeningFrames, [&] {
        session.step();
        session.draw();
    });
    return std::max(first, std::ranges::max(later));
}

const playtest::Fixture kMeasureScreen("measure_screen", [](playtest::FixtureCall& call) {
    const engine::Vec2 point{call.args["x"].asFloat(), call.args["y"].asFloat()};
    const double opening = openByTap(call.session, point);
    const double logic = bench::percentile(bench::sample(kLogicFrames, [&] { call.session.step(); }), 99);
    call.session.draw();

    s_worstOpening = std::max(s_worstOpening, opening);
    s_worstLogic = std::max(s_worstLogic, logic);
    if (std::getenv("BENCH_SCREENS")) {
        fmt::print(stderr, "{:<18} logic {:6.3f} ms  open {:6.1f} ms  {:4.0f} MB\n", call.args["name"].asString(),
                   logic, opening, bench::residentMegabytes());
    }
});

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

std::vector<double> measureTour() {
    playtest::Session session;
    playtest::runScenario(session, "tools/bench/tour.lua");
    return {s_worstLogic, s_worstOpening, peakMegabytes()};
}

const bench::Figure kTour({{"screen_logic_p99_ms", 1}, {"screen_open_ms", 100}, {"peak_rss_mb", 250}}, measureTour);

}  // namespace
