// The generator of one battle side: MT19937, bit for bit. Both peers of a real-time battle draw from their own
// copies, so the reductions below, biases included, must never change. A copy carries on from the same place.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class NetRandom {
public:
    void init(int seed) { init_genrand(static_cast<std::uint32_t>(seed)); }

    /// From min to max, both included. The maximum comes first.
    int getRandom(int max, int min);

    /// Draws 0 to 100 and returns the first index whose running sum reaches the draw; 0 when none does.
    int getRandomCheatNum(const std::vector<int>& percentages);

    void init_genrand(std::uint32_t seed);
    void init_by_array(const std::vector<std::uint32_t>& keys);

    /// An unseeded generator first seeds itself with 5489.
    std::uint32_t genrand_int32();
    std::int32_t genrand_int31() { return static_cast<std::int32_t>(genrand_int32() >> 1); }
    /// In [0, 1], [0, 1) and (0, 1).
    double genrand_real1() { return genrand_int32() * (1.0 / 4294967295.0); }
    double genrand_real2() { return genrand_int32() * (1.0 / 4294967296.0); }
    double genrand_real3() { return (genrand_int32() + 0.5) * (1.0 / 4294967296.0); }
    /// In [0, 1) with 53 bits.
    double genrand_res53();

private:
    static constexpr int kWords = 624;
    static constexpr int kUnseeded = kWords + 1;

    void twist();

    std::array<std::uint32_t, kWords> m_state{};
    int m_index = kUnseeded;
};
