/*
 * Checks how the chapter map is scaled and placed for a given height.
 */
#include <gtest/gtest.h>

#include "script/quillfen/pveBattle/model/ChapterMap.h"

namespace qf {
namespace {

TEST(ChapterMap, FillsTheAreaUntilATallPhoneWouldZoomInAndThenLiesInItsMiddle) {
    const struct {
        double area;
        double drawn;
        double scale;
        double y;
        double ground;
    } cases[] = {
        {442, 720, 462.0 / 720, -10, 1},            // 640 x 960
        {882, 720, 0.65, 207, 902.0 / 720 / 0.65},  // 640 x 1400
        {442, 0, 1, -10, 1},
    };
    for (const auto& each : cases) {
        // For 882 the fill 902 / 720 is capped at 0.65, leaving (882 - 720 * 0.65) / 2 = 207
        // below. A drawn height of 0 must not be divided by.
        const MapFit fit = chapterMapFit(each.area, each.drawn);
        EXPECT_DOUBLE_EQ(fit.scale, each.scale) << each.area;
        EXPECT_DOUBLE_EQ(fit.y, each.y) << each.area;
        EXPECT_DOUBLE_EQ(fit.ground, each.ground) << each.area;
    }
}

}  // namespace
}  // namespace qf
