// What a measurement needs. Each area of the game has one file in this folder, whose figures register themselves:
//
//     const bench::Figure kCardDraw("card_draw_ms", 0.5, [] { return bench::median(bench::sample(200, drawCard)); });
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// One line of the report. Lower is better.
struct Line {
    std::string name;
    double budget;
};

/// Registers a measurement. Define it as a constant at namespace scope.
class Figure {
public:
    Figure(std::string name, double budget, std::function<double()> measure);
    /// Several figures that come out of one run: `measure` returns a value for each line, in order.
    Figure(std::vector<Line> lines, std::function<std::vector<double>()> measure);
};

struct Measurement {
    std::vector<Line> lines;
    std::function<std::vector<double>()> measure;
};

/// Everything registered, by name.
std::vector<Measurement> measurements();

/// The wall time that `work` takes.
double milliseconds(const std::function<void()>& work);

/// The times of `count` runs of `work`, in milliseconds.
std::vector<double> sample(int count, const std::function<void()>& work);

/// The smallest value that `percent` per cent of the values do not exceed; 0 when there are none.
double percentile(std::vector<double> values, double percent);
double median(std::vector<double> values);

/// The memory that this process holds.
double residentMegabytes();

}  // namespace bench
