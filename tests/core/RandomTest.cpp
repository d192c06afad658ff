/*
 * Compares NetRandom with std::mt19937 draw by draw, since a peer has to arrive at the same
 * numbers from the same seed, and checks the range and weight rules of the local Random.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "System/NetRandom.h"
#include "System/Random.h"
#include "core/Clock.h"

using testing::ElementsAre;

namespace {

TEST(NetRandom, IsTheStandardTwisterBitForBit) {
    EXPECT_EQ(NetRandom().genrand_int32(), 3499211612u);

    NetRandom ours;
    ours.init(-7);
    // The negative seed is taken as its unsigned 32-bit value, 4294967289.
    std::mt19937 standard(static_cast<std::uint32_t>(-7));
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours.genrand_int32(), standard()) << i;

    ours.init_by_array({0x123, 0x234, 0x345, 0x456});
    EXPECT_EQ(ours.genrand_int32(), 1067595299u);
}

TEST(NetRandom, ReducesEachDrawAsThePeerDoes) {
    NetRandom ours;
    ours.init(1);
    std::mt19937 peer(1);
    for (int i = 0; i < 1000; ++i) {
        // The bounds may come in either order: 9 and -3 span 13 values, so the remainder is
        // shifted by -3.
        ASSERT_EQ(ours.getRandom(9, -3), static_cast<int>(peer() % 13) - 3);
        const auto draw = peer() % 101;
        // With weights 0, 30 and 20, draws 1 to 30 give index 1 and 31 to 50 give index 2. The
        // rest fall back to 0, even though its weight is zero.
        ASSERT_EQ(ours.getRandomCheatNum({0, 30, 20}), draw == 0 || draw > 50 ? 0 : draw <= 30 ? 1 : 2);
    }
}

TEST(Random, CoversItsRangeAndNeverDrawsAWeightOfZero) {
    engine::setSeedSource(1);
    std::set<int> numbers, indices;
    for (int i = 0; i < 300; ++i) {
        numbers.insert(Random::getRandom(3, 1));
        indices.insert(Random::getRandomCheatNum({1, 0, 1}));
    }
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
    EXPECT_THAT(indices, ElementsAre(0, 2));
    EXPECT_EQ(Random::getRandomCheatNum({}), 0);
    EXPECT_EQ(Random::getRandomCheatNum({0, 0}), 0);
    EXPECT_EQ(Random::getRandom(-1, 0), 0);
}

}  // namespace
