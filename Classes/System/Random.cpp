/*
 * Draws random numbers from four separate Mersenne Twisters, one for each kind of draw. Each is
 * seeded at its first use, and init empties them all.
 */
#include "System/Random.h"

#include <algorithm>
#include <optional>
#include <random>

#include "core/Clock.h"

namespace {

using Generator = std::optional<std::mt19937>;

struct Generators {
    Generator integers;
    Generator floats;
    Generator possibilities;
    Generator weighted;
};

Generators s_generators;

std::mt19937& seeded(Generator& generator) {
    if (!generator) generator.emplace(engine::nextSeed());
    return *generator;
}

}  // namespace

void Random::init() {
    s_generators = {};
}

int Random::getRandom(int max, int min) {
    // The distribution requires min <= max.
    if (max < min) return min;
    return std::uniform_int_distribution(min, max)(seeded(s_generators.integers));
}

float Random::getRandomFloat(float max, float min) {
    return min + std::generate_canonical<float, 24>(seeded(s_generators.floats)) * (max - min);
}

bool Random::isRandomPossibility(float percent) {
    // The draw lies in [0, 1): 25 succeeds for draws below 0.25, 0 never does.
    return percent * 0.01 > std::generate_canonical<double, 53>(seeded(s_generators.possibilities));
}

int Random::getRandomCheatNum(const std::vector<float>& weights) {
    std::vector<double> chances;
    // Negative weights count as zero, since the distribution takes none below it. Weights 1 and 3
    // give index 1 three times out of four.
    for (float weight : weights) chances.push_back(std::max(0.0f, weight));
    if (std::ranges::none_of(chances, [](double chance) { return chance > 0; })) return 0;
    return std::discrete_distribution<int>(chances.begin(), chances.end())(seeded(s_generators.weighted));
}
