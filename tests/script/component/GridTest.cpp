/*
 * Fills list rows with cells through addCentredGridCell and checks that the row's width is shared
 * evenly, whatever anchor a cell has.
 */
#include <gtest/gtest.h>

#include "platform/widget/ListView.h"
#include "script/component/Grid.h"
#include "tests/support/TestEngine.h"

namespace qf {
namespace {

struct Grid : testing::Test, test::TestEngine {};

TEST_F(Grid, CentredCellsShareTheirRowsWidthWhereverTheirAnchorIs) {
    const struct {
        std::size_t columns;
        Size row;
        // Centres lie in the middle of equal shares of the row, not of the list: 608 / 2 = 304
        // gives 152 and 456, and 600 / 3 = 200 gives 100, 300 and 500. The height is half the
        // row's, cut to a whole number, so 135 gives 67.
        std::vector<double> centres;
        double height;
    } cases[] = {
        {2, {608, 135}, {152, 456}, 67},
        {3, {600, 200}, {100, 300, 500}, 100},
    };
    for (const auto& each : cases) {
        auto& list = scene().add<ListView>();
        list.setSize({608, 800});
        // One cell more than a row holds, so that a second row must be opened for it.
        for (std::size_t index = 0; index <= each.columns; ++index) {
            auto cell = std::make_unique<Node>();
            cell->setSize({100, 60});
            // Anchors alternate because a position alone would place such cells differently; the
            // check below therefore uses bounds().
            cell->setAnchor(index % 2 ? Vec2{0.5, 0.5} : Vec2{});
            (void)addCentredGridCell(list, each.columns, each.row, std::move(cell));
        }
        ASSERT_EQ(list.itemCount(), 2U) << each.columns << " to a row";
        const Node& row = *list.item(0);
        EXPECT_EQ(row.size(), each.row);
        ASSERT_EQ(row.children().size(), each.columns);
        for (std::size_t index = 0; index < each.columns; ++index) {
            const Rect box = row.children()[index]->bounds();
            EXPECT_DOUBLE_EQ(box.center().x, each.centres[index])
                << each.columns << " to a row, cell " << index;
            EXPECT_DOUBLE_EQ(box.center().y, each.height) << each.columns << " to a row, cell " << index;
        }
        EXPECT_EQ(list.item(1)->children().size(), 1U);
    }
}

}  // namespace
}  // namespace qf
