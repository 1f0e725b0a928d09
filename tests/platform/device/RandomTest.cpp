/*
 * Checks the range and repeatability of the random sources.
 */
#include <climits>

#include "platform/device/Random.h"

namespace qf::test {
namespace {

TEST(Random, CoversBothEndsAndNothingBeyond) {
    for (const auto& random : {makeSeededRandom(1), makeSecureRandom()}) {
        std::set<int> seen;
        // With four possible values, 500 draws practically cannot miss one.
        for (int draw = 0; draw < 500; ++draw) {
            seen.insert(random->between(-1, 2));
            EXPECT_THAT(random->fraction(), testing::AllOf(testing::Ge(0), testing::Lt(1)));
        }
        EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
        // When the bounds are reversed the lower bound is returned.
        EXPECT_EQ(random->between(1, 0), 1);
    }
}

TEST(Random, ASeedRepeatsItsNumbers) {
    // The width of this range does not fit in an int.
    const auto draw = [](std::uint64_t seed) { return makeSeededRandom(seed)->between(INT_MIN, INT_MAX); };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

}  // namespace
}  // namespace qf::test
