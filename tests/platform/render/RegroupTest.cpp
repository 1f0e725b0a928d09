#include <gmock/gmock.h>

#include "platform/render/DrawList.h"
#include "platform/render/Picture.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

class Regroup : public testing::Test {
protected:
    Regroup() { list.reset({0, 0, 640, 960}); }

    /// Each is numbered through its colour.
    void draw(const Picture& picture, Vec2 corner) {
        list.picture(picture, Rect::of({20, 20}, corner), {}, {.color = {.r = drawn++}});
    }

    [[nodiscard]] std::vector<int> order() const {
        std::vector<int> numbers;
        for (const DrawList::Vertex& vertex : list.vertices()) {
            if (numbers.empty() || numbers.back() != vertex.color.r) numbers.push_back(vertex.color.r);
        }
        return numbers;
    }

    test::TestEngine engine;
    PictureAtlas oneAtlas;
    PictureAtlas otherAtlas;
    Picture lower{oneAtlas, "image/effect/shared/glow.png", {.pixels = {8, 8}}};
    Picture upper{otherAtlas, "image/effect/shared/glow.png", {.pixels = {8, 8}}};
    DrawList list;
    std::uint8_t drawn = 0;
};

TEST_F(Regroup, StacksThatLieApartShareTheirDrawCallsAndKeepTheirOwnOrder) {
    for (int stack = 0; stack < 10; ++stack) {
        const Vec2 corner{64.0 * stack, 90.0 * stack};
        draw(lower, corner);
        draw(upper, corner + Vec2{5, 5});
    }
    draw(lower, {20, 20});
    list.regroup();

    EXPECT_THAT(order(), testing::ElementsAre(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 1, 3, 5, 7, 9, 11, 13, 15,
                                              17, 19, 20));
    const auto batch = [](const Picture& picture, int firstQuad, int quads) {
        return testing::FieldsAre(picture.region(1).texture, nullptr, 6 * firstQuad, 6 * quads,
                                  DrawList::kPictures, true);
    };
    EXPECT_THAT(std::vector(list.batches().begin(), list.batches().end()),
                testing::ElementsAre(batch(lower, 0, 10), batch(upper, 10, 10), batch(lower, 20, 1)));
}

TEST_F(Regroup, AnOpaqueFillJoinsTheBlendedCallAroundItUnlessItHidesPartOfItOrHalfTheView) {
    struct Case {
        Rect fill;
        std::vector<bool> blended;
    };
    const std::vector<Case> cases{
        {.fill = {100, 100, 200, 200}, .blended = {true}},
        {.fill = {10, 10, 200, 200}, .blended = {true, false, true}},
        {.fill = {0, 30, 640, 960}, .blended = {true, false, true}},
    };
    for (const Case& each : cases) {
        list.reset({0, 0, 640, 960});
        draw(lower, {0, 0});
        list.fill(each.fill, {}, {.color = Color::rgb(0x182842)});
        draw(lower, {400, 400});
        std::vector<bool> blended;
        for (const DrawList::Batch& batch : list.batches())
            blended.push_back(batch.blended);
        EXPECT_EQ(blended, each.blended) << each.fill.width;
    }
}

}  // namespace
}  // namespace qf
