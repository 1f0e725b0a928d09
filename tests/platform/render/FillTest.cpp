/*
 * Checks the estimate of how many pixels a draw list fills, first for a frame of three rectangles,
 * then for one triangle clipped to a region.
 */
#include <gmock/gmock.h>

#include "platform/render/Fill.h"

namespace qf {
namespace {

TEST(Fill, AFrameDrawnWholeFillsEachTrianglesAreaOnScreenAndSaysWhatIsBlended) {
    DrawList list;
    list.reset({0, 0, 300, 200});
    const Affine turned = Affine::place({150, 100}, {1, 1}, 45, {5, 5});
    list.fill({100, 50, 200, 200}, {}, {.color = Color::rgb(0x102030)});
    list.fill({-10, -10, 20, 20}, {}, {.color = Color::rgb(0xff0000).withAlpha(128)});
    list.fill({0, 0, 10, 10}, turned, {.color = Color::rgb(0x00ff00)});
    const FrameCost cost = fillOf(list, {300, 200});

    // 200 x 150 of the opaque one shows, which is drawn unblended; then a quarter of the half-clear one, and
    // the turned square whole.
    EXPECT_NEAR(cost.pixelsFilled, 200 * 150 + 10 * 10 + 100, 1e-3);
    // The turned square counts here although its colour is opaque; only the upright opaque
    // rectangle is left out.
    EXPECT_NEAR(cost.pixelsBlended, 10 * 10 + 100, 1e-3);
    EXPECT_EQ(cost.pixelsCleared, 300 * 200);
    EXPECT_EQ(cost.drawCalls, 0U);
}

TEST(Fill, ATriangleCountsOnlyWithinTheRegion) {
    const DrawList::Vertex corners[]{{.x = 0, .y = 0}, {.x = 40, .y = 0}, {.x = 0, .y = 40}};
    // The slanted edge is x + y = 40. A region ending at x = 20 loses a corner with legs of 20;
    // the one from (10, 10) to (20, 20) just touches the edge, so all 100 count; (30, 30) lies
    // beyond it.
    const std::vector<std::pair<PixelRect, double>> cases{
        {{0, 0, 64, 64}, 800}, {{0, 0, 20, 64}, 800 - 20 * 20 / 2.0}, {{10, 10, 10, 10}, 100},
        {{30, 30, 10, 10}, 0}, {{-5, 20, 64, 64}, 20 * 20 / 2.0},
    };
    for (const auto& [region, area] : cases) {
        EXPECT_NEAR(triangleAreaWithin(corners, region), area, 1e-9)
            << region.x << " " << region.y << " " << region.width << " " << region.height;
    }
}

}  // namespace
}  // namespace qf
