/*
 * Collects the measurements that Figure objects register while the program starts, and provides
 * the timing and statistics they are built from. A figure with a single value is wrapped into one
 * with a list, so there is just one kind to run.
 */
#include "tools/bench/Bench.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

namespace bench {
namespace {

std::vector<Measurement>& registered() {
    // Built on first use, so figures in other files can register whatever order their constants
    // are initialized in.
    static std::vector<Measurement> all;
    return all;
}

}  // namespace

Figure::Figure(std::string name, double budget, std::function<double()> measure)
    : Figure({Line{std::move(name), budget}}, [measure = std::move(measure)] { return std::vector{measure()}; }) {}

Figure::Figure(std::vector<Line> lines, std::function<std::vector<double>()> measure) {
    registered().push_back({std::move(lines), std::move(measure)});
}

std::vector<Measurement> measurements() {
    std::vector<Measurement> all = registered();
    // Needs at least one line in every measurement. Sorting makes the order independent of how the
    // files were linked.
    std::ranges::sort(all, {}, [](const Measurement& each) { return each.lines.front().name; });
    return all;
}

double milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::vector<double> sample(int count, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) times.push_back(milliseconds(work));
    return times;
}

double percentile(std::vector<double> values, double percent) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(values.size())));
    // Five values at 50 per cent give 2.5, rounded up to rank 3, index 2. The clamp lifts rank 0
    // to 1.
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double median(std::vector<double> values) {
    return percentile(std::move(values), 50);
}

double residentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    // Both counts are in pages; the first is read only to reach the second.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace bench
