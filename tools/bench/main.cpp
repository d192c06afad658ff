// bench [name...] prints "name<TAB>value<TAB>budget" for each figure whose name contains one of the arguments.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "tools/bench/Bench.h"

namespace {

// Measures once, however many lines the measurement has, and prints only the wanted ones. If
// measure() returns fewer values than there are lines, at() throws for a wanted line without one,
// and that counts as a failed measurement.
bool report(const bench::Measurement& measurement, const std::function<bool(const bench::Line&)>& wanted) {
    try {
        const std::vector<double> values = measurement.measure();
        for (std::size_t i = 0; i < measurement.lines.size(); ++i) {
            const bench::Line& line = measurement.lines[i];
            if (wanted(line)) fmt::print("{}\t{:.3f}\t{}\n", line.name, values.at(i), line.budget);
        }
        std::fflush(stdout);
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {} could not be measured: {}\n", measurement.lines.front().name, error.what());
        return false;
    }
}

// In a process of its own, so that no figure inherits the memory or the warm caches of another.
bool reportApart(const bench::Measurement& measurement, const std::function<bool(const bench::Line&)>& wanted) {
    const pid_t child = fork();
    // The child must end here, or it would go on with the loop in main(). The parent writes
    // nothing to stdout, so the child inherits no buffered output to print twice.
    if (child == 0) std::exit(report(measurement, wanted) ? 0 : 1);
    int status = 0;
    // A failed fork gives -1, which waitpid() would take to mean any child, hence the test before
    // it. A child that exits with 1 has already told why; one killed by a signal has not, and gets
    // the message below.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) return WEXITSTATUS(status) == 0;
    fmt::print(stderr, "bench: the process that measures {} was lost\n", measurement.lines.front().name);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> filters(argv + 1, argv + argc);
    // The match is a case-sensitive substring, and no arguments at all means every figure: "rss"
    // picks both rss_growth_mb and peak_rss_mb.
    const auto wanted = [&](const bench::Line& line) {
        return filters.empty() || std::ranges::any_of(filters, [&](const std::string& filter) {
                   return line.name.find(filter) != std::string::npos;
               });
    };

    bool matched = false;
    bool sound = true;
    for (const bench::Measurement& measurement : bench::measurements()) {
        if (std::ranges::none_of(measurement.lines, wanted)) continue;
        matched = true;
        // The call is made whatever `sound` already is, so one failure does not keep the later
        // figures from being measured.
        sound &= reportApart(measurement, wanted);
    }
    if (!matched) fmt::print(stderr, "bench: no figure has such a name\n");
    // The status tells whether everything asked for was measured; a value over its budget does not
    // change it.
    return matched && sound ? 0 : 1;
}
