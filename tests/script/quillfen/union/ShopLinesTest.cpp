/*
 * Checks that shop goods are sorted and then cut into pairs, an odd last one standing alone.
 */
#include <vector>

#include <gmock/gmock.h>

#include "script/quillfen/union/model/ShopLines.h"

namespace qf {
namespace {

TEST(Economy, TheShopsGoodsStandTwoToALineInAscendingOrder) {
    using Lines = std::vector<std::vector<int>>;
    EXPECT_EQ(shopLines({12, 3, 7, 40, 9}), (Lines{{3, 7}, {9, 12}, {40}}));
    EXPECT_EQ(shopLines({}), Lines{});
}

}  // namespace
}  // namespace qf
