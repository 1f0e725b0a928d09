/*
 * Checks the arithmetic and text behind the design board: the saved text, load limits, slot
 * opening, summed stats, board order and typed counts. The parts are built by one helper and
 * passed directly to the functions, without a screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "script/quillfen/ship/model/ShipDesign.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::Pair;

BoardPart part(int id, PartsAttType branch, double loadUse, std::int64_t count = 0) {
    BoardPart board{.selectNum = count};
    board.part.id = id;
    board.part.Parts_Branch = branch;
    board.part.Load_Use = loadUse;
    return board;
}

TEST(ShipDesign, TheSavedTextListsPartsByIdAsTextThenTheHull) {
    const BoardPart rails = part(120, PartsAttType::kinetic, 1, 5);
    const BoardPart lasers = part(95, PartsAttType::Light, 1, 2);
    const BoardPart emptied = part(300, PartsAttType::Armor, 1, 0);
    // Part 95 comes out ahead of 120 although it was given second. The part with a count of 0 is
    // left out, and the hull always closes the text with a count of one, even when it stands
    // alone.
    EXPECT_EQ(designPartsText({&rails, &lasers, &emptied}, 7), "95=2|120=5|7=1");
    EXPECT_EQ(designPartsText({}, 7), "7=1");
}

TEST(ShipDesign, ACountFitsTheLoadLeftAndAWeightlessPartFitsNone) {
    const struct {
        double left, loadUse;
        // The quotient is rounded down, so 25 over 10 gives 2. A load of zero or less gives 0 and
        // is never divided by.
        std::int64_t largest;
    } cases[]{{25, 10, 2}, {10, 10, 1}, {9, 10, 0}, {0, 1, 0}, {10, 0, 0}, {10, -2, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(largestCount(each.left, each.loadUse), each.largest) << each.left << " / " << each.loadUse;
    }
}

TEST(ShipDesign, ASlotOpensOnItsOwnPartOrAFreeOneThatFits) {
    std::vector parts{part(1, PartsAttType::Light, 10), part(2, PartsAttType::Light, 10)};
    // A part that needs exactly the load left still fits, 10 into 10, while 9 is too little.
    EXPECT_EQ(openSlot(parts, std::nullopt, 10), SlotOpening::Picker);
    EXPECT_EQ(openSlot(parts, std::nullopt, 9), SlotOpening::NoLoad);
    EXPECT_EQ(openSlot({}, std::nullopt, 100), SlotOpening::NoParts);

    // Over its load after a hull change, a filled slot still opens; parts in other slots are not offered.
    parts[0].selectNum = 3;
    // The second argument is the index of the part already in the slot; its own part opens it
    // whatever load is left.
    EXPECT_EQ(openSlot(parts, 0, 10), SlotOpening::Picker);
    parts[1].selectNum = 1;
    EXPECT_EQ(openSlot(parts, std::nullopt, 100), SlotOpening::NoParts);
    // Three lasers and one more at 10 each take 40. Passing index 0 leaves out that part's 30.
    EXPECT_EQ(loadTaken(parts), 40);
    EXPECT_EQ(loadTaken(parts, 0), 10);
}

TEST(ShipDesign, StatsStartFromTheHullAndShowOnlyWhatIsAboveZero) {
    ShipPart hull;
    hull.Hp = 300;
    hull.Speed = 120;
    hull.Store = 50;
    BoardPart wing = part(1, PartsAttType::Air, 4, 2);
    wing.part.Damage = 7;
    wing.part.Air_Action = 100;
    BoardPart pods = part(2, PartsAttType::CargoBay, 1, 3);
    pods.part.Store = 120;
    BoardPart armor = part(3, PartsAttType::Armor, 1, 0);
    armor.part.Armor = 10;
    // Two wings of damage 7 give 14, without their Air_Action. The hull's store of 50 and three
    // pods of 120 give 410. Armor has a count of 0 and is therefore not listed.
    EXPECT_THAT(designStats(hull, {&wing, &pods, &armor}),
                ElementsAre(Pair(PartsAttType::Hp, 300), Pair(PartsAttType::Speed, 120),
                            Pair(PartsAttType::Air, 14), Pair(PartsAttType::CargoBay, 410)));
    // The picker shows a wing's whole strike.
    EXPECT_EQ(branchFigure(wing.part), 107);
}

TEST(ShipDesign, TheBoardSortsByBranchDownThenRankUp) {
    std::vector parts{part(1, PartsAttType::Light, 1), part(2, PartsAttType::Missile, 1),
                      part(3, PartsAttType::Missile, 1)};
    // The two missiles share a branch, so rank alone decides between them: id 3 with rank 1
    // precedes id 2 with rank 2.
    parts[1].part.Parts_Rank = 2;
    parts[2].part.Parts_Rank = 1;
    sortForBoard(parts);
    EXPECT_THAT(std::vector({parts[0].part.id, parts[1].part.id, parts[2].part.id}), ElementsAre(3, 2, 1));
}

TEST(ShipDesign, TypedCountsAreWholeAndNotNegative) {
    // Fractions are cut off, and blank or negative text counts as 0. Text that is no number, or
    // one beyond the range of a double such as 1e400, gives nullopt, but a finite number too large
    // for the integer is held to INT64_MAX.
    const std::pair<std::string_view, std::optional<std::int64_t>> cases[]{
        {"15", 15},
        {"2.9", 2},
        {"", 0},
        {"  ", 0},
        {"-3", 0},
        {"abc", std::nullopt},
        {"1e400", std::nullopt},
        {"99999999999999999999", INT64_MAX}};
    for (const auto& [text, count] : cases) {
        EXPECT_EQ(typedCount(text), count) << text;
    }
}

}  // namespace
}  // namespace qf
