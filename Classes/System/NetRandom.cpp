/*
 * Generates random numbers with the 32-bit Mersenne Twister. Seeding fills the state, twist()
 * renews it whenever it is used up, and genrand_int32() scrambles one word per draw. The other
 * draws all build on that one, so two peers with equal seeds agree only while they make the same
 * calls in the same order.
 */
#include "System/NetRandom.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kDefaultSeed = 5489;
constexpr std::uint32_t kArraySeed = 19650218;
constexpr std::uint32_t kTopBit = 0x80000000;
constexpr std::uint32_t kTwistMatrix = 0x9908b0df;
constexpr int kTwistOffset = 397;

std::uint32_t spread(std::uint32_t word, std::uint32_t factor) {
    return (word ^ (word >> 30)) * factor;
}

}  // namespace

// Both ends are included: for max 6 and min 1 the range is 6, and a draw of 13 gives 1 + 13 % 6 =
// 2.
int NetRandom::getRandom(int max, int min) {
    const auto low = static_cast<std::uint32_t>(min);
    // Unsigned arithmetic wraps instead of overflowing. The full span of int gives 0, and the draw
    // is then used whole.
    const std::uint32_t range = static_cast<std::uint32_t>(max) - low + 1;
    // The draw is taken even for an empty range, so that both peers stay in step.
    const std::uint32_t draw = genrand_int32();
    if (max < min) return min;
    return static_cast<int>(low + (range == 0 ? draw : draw % range));
}

// Returns the first index whose running sum reaches the draw. With {20, 30}, a draw of 45 gives 1,
// while 80 exceeds the sum and falls back to 0.
int NetRandom::getRandomCheatNum(const std::vector<int>& percentages) {
    const int draw = getRandom(100, 0);
    long long sum = 0;
    for (std::size_t i = 0; i < percentages.size(); ++i) {
        sum += percentages[i];
        if (draw <= sum) return static_cast<int>(i);
    }
    return 0;
}

void NetRandom::init_genrand(std::uint32_t seed) {
    m_state[0] = seed;
    for (int i = 1; i < kWords; ++i) m_state[i] = spread(m_state[i - 1], 1812433253) + i;
    // Marks the state as used up, so the next draw twists it first.
    m_index = kWords;
}

void NetRandom::init_by_array(const std::vector<std::uint32_t>& keys) {
    init_genrand(kArraySeed);
    if (keys.empty()) return;

    int i = 1;
    const auto mix = [&](std::uint32_t factor, std::uint32_t added) {
        m_state[i] = (m_state[i] ^ spread(m_state[i - 1], factor)) + added;
        if (++i < kWords) return;
        // Each step reads the word before it, so the last word is copied to the front and the walk
        // resumes at 1.
        m_state[0] = m_state[kWords - 1];
        i = 1;
    };
    // Runs long enough to reach every word of the state and use every key, repeating the shorter
    // of the two.
    for (std::size_t round = 0; round < std::max<std::size_t>(kWords, keys.size()); ++round) {
        const auto key = static_cast<std::uint32_t>(round % keys.size());
        mix(1664525, keys[key] + key);
    }
    for (int round = 1; round < kWords; ++round) mix(1566083941, static_cast<std::uint32_t>(-i));
    // Keeps the state from being all zeros, which would yield zeros for ever.
    m_state[0] = kTopBit;
}

void NetRandom::twist() {
    // Works in place and in ascending order: later words build on ones already renewed, so the
    // order affects the sequence.
    for (int i = 0; i < kWords; ++i) {
        const std::uint32_t joined = (m_state[i] & kTopBit) | (m_state[(i + 1) % kWords] & ~kTopBit);
        m_state[i] = m_state[(i + kTwistOffset) % kWords] ^ (joined >> 1) ^ ((joined & 1) ? kTwistMatrix : 0);
    }
    m_index = 0;
}

std::uint32_t NetRandom::genrand_int32() {
    if (m_index == kUnseeded) init_genrand(kDefaultSeed);
    if (m_index == kWords) twist();

    std::uint32_t word = m_state[m_index++];
    word ^= word >> 11;
    word ^= (word << 7) & 0x9d2c5680;
    word ^= (word << 15) & 0xefc60000;
    return word ^ (word >> 18);
}

double NetRandom::genrand_res53() {
    // Takes 27 bits here and 26 below, 53 in all, for a result from 0 up to but not including 1.
    // Separate statements fix the order of the two draws.
    const std::uint32_t high = genrand_int32() >> 5;
    const std::uint32_t low = genrand_int32() >> 6;
    return (high * 67108864.0 + low) * (1.0 / 9007199254740992.0);
}
