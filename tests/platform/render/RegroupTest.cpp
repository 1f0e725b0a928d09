/*
 * Checks how a DrawList reorders, batches and splits the quads recorded in it. The fixture gives
 * successive pictures rising red values, so the vertex order read back afterwards shows where a
 * draw ended up. The tests cover regrouping by texture, the effect of an opaque fill on batching,
 * and the moving of playing content to a second list. Positions are chosen so that quads either
 * overlap or clearly do not, since overlap decides what may change places.
 */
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
        // The count survives list.reset(), so a test that expects numbers from 0 after a reset
        // must clear drawn itself.
        list.picture(picture, Rect::of({20, 20}, corner), {}, {.color = {.r = drawn++}});
    }

    // Collapses a run of vertices with equal red into one number, so a quad's six vertices count
    // once. Neighbouring draws of the same red merge as well: two fills of 0x182842 in a row read
    // as a single 0x18.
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
    // Same path and size, but separate atlases: the two have different textures, so a change from
    // one to the other needs a new batch.
    Picture lower{oneAtlas, "image/effect/shared/glow.png", {.pixels = {8, 8}}};
    Picture upper{otherAtlas, "image/effect/shared/glow.png", {.pixels = {8, 8}}};
    DrawList list;
    std::uint8_t drawn = 0;
};

TEST_F(Regroup, StacksThatLieApartShareTheirDrawCallsAndKeepTheirOwnOrder) {
    // A stack covers 25 by 25 at most, and the next begins 64 further right and 90 further up, so
    // stacks never touch. Within one, the upper picture covers part of the lower and must stay
    // after it.
    for (int stack = 0; stack < 10; ++stack) {
        const Vec2 corner{64.0 * stack, 90.0 * stack};
        draw(lower, corner);
        draw(upper, corner + Vec2{5, 5});
    }
    // Number 20 covers 20 to 40 both ways and so overlaps number 1, which covers 5 to 25. It may
    // not join the first batch of its texture and needs a third.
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
    // The first fill touches neither picture. The second, from 10 to 210, covers part of the
    // picture at 0 to 20. The third begins at 30, above that picture, but covers 640 by 930 of the
    // 640 by 960 view.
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

TEST_F(Regroup, WhatPlaysGoesOverWithWhatMayLieOverItAndTheRestKeepsItsOrder) {
    // Number 1 plays and covers 10 to 30. Number 2 (25 to 45) lies over it, and number 4 (40 to
    // 60) over number 2, though not over number 1 itself. Number 3 and the fill at 400 touch none
    // of them.
    const auto drawAll = [&] {
        list.reset({0, 0, 640, 960});
        drawn = 0;
        draw(lower, {0, 0});
        list.pushPlaying();
        draw(upper, {10, 10});
        list.popPlaying();
        // Over what plays, and over that in turn; then apart from it.
        draw(lower, {25, 25});
        draw(upper, {300, 300});
        draw(lower, {40, 40});
        list.fill({400, 400, 200, 200}, {}, {.color = Color::rgb(0x182842)});
        list.fill({0, 0, 200, 200}, {}, {.color = Color::rgb(0x182842)});
    };
    drawAll();
    ASSERT_EQ(list.coveredPixels().size(), 2U);
    DrawList over;
    // A refused take must leave both lists as they were; the same call with 1 goes through.
    EXPECT_FALSE(list.takePlaying(over, 0.001));
    EXPECT_THAT(order(), testing::ElementsAre(0, 1, 2, 3, 4, 0x18));
    EXPECT_TRUE(over.vertices().empty());

    EXPECT_TRUE(list.takePlaying(over, 1));
    EXPECT_THAT(order(), testing::ElementsAre(0, 3, 0x18));
    std::vector<int> moved;
    for (const DrawList::Vertex& vertex : over.vertices()) {
        if (moved.empty() || moved.back() != vertex.color.r) moved.push_back(vertex.color.r);
    }
    EXPECT_THAT(moved, testing::ElementsAre(1, 2, 4, 0x18));
    // Each part keeps its textures; the opaque fill that went over what plays hides nothing here now.
    ASSERT_EQ(over.batches().size(), 4U);
    EXPECT_EQ(over.batches()[0].pictures, upper.region(1).texture);
    EXPECT_EQ(over.batches()[1].pictures, lower.region(1).texture);
    // The fill at the origin has moved to the other list, so the one at 400 is the sole cover
    // left.
    const std::vector<PixelRect> covered = list.coveredPixels();
    ASSERT_EQ(covered.size(), 1U);
    EXPECT_EQ(covered[0].x, 400);

    // Nothing plays: nothing goes.
    list.reset({0, 0, 640, 960});
    draw(lower, {0, 0});
    EXPECT_FALSE(list.takePlaying(over, 1));
    EXPECT_EQ(list.vertices().size(), 6U);
}

}  // namespace
}  // namespace qf
