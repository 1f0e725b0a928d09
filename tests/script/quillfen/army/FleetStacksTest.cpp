/*
 * Checks the arithmetic behind the fleet screens on plain data: cutting stacks to a tonnage,
 * placing a stack in a slot, finding the largest count that may be chosen, and picking the request
 * to send. Weights reach the cut through a lookup function, so no store or screen is needed.
 */
#include <gmock/gmock.h>

#include "script/quillfen/army/model/FleetStacks.h"

namespace qf {
namespace {

using testing::ElementsAreArray;

/// Designs 1 to 4 weigh 100, 150, 50 and 200 a ship; others are not held.
std::optional<double> weigh(Long templateId) {
    switch (templateId) {
        case 1: return 100;
        case 2: return 150;
        case 3: return 50;
        case 4: return 200;
        default: return std::nullopt;
    }
}

TEST(FleetStacks, ACutKeepsTheLowSlotsWholeAndDropsWhatFollowsTheFirstThatDoesNotFit) {
    struct Case {
        std::vector<ShipStack> stacks;
        double tonnage;
        std::vector<ShipStack> kept;
    };
    // In the first case five ships take 500 of the 1000, and 500 / 150 leaves room for three of
    // the next four. The third stack is dropped although 50 tons remain, enough for one of its
    // ships. A stack cut to zero or empty from the start keeps its slot, and an exact fit of 500 +
    // 600 = 1100 is not cut.
    const std::vector<Case> cases{
        {{{1, 5}, {2, 4}, {3, 2}}, 1000, {{1, 5}, {2, 3}}},
        {{{1, 20}}, 950, {{1, 9}}},
        {{{1, 0}, {4, 6}}, 1000, {{1, 0}, {4, 5}}},
        {{{1, 5}, {2, 4}}, 1100, {{1, 5}, {2, 4}}},
        {{{1, 8}, {3, 1}}, 700, {{1, 7}}},
        // A design that the stores lack stays as it is and weighs nothing.
        {{{9, 30}, {1, 3}}, 250, {{9, 30}, {1, 2}}},
        {{{1, 3}}, 0, {{1, 0}}},
    };
    for (const Case& each : cases) {
        EXPECT_THAT(unloadSomeShips(each.stacks, each.tonnage, weigh), ElementsAreArray(each.kept))
            << each.tonnage;
    }
}

TEST(FleetStacks, AStackReplacesItsSlotAndASlotPastTheEndIsAdded) {
    const std::vector<ShipStack> four{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    // Slots count from 1, so slot 3 is the third stack and the fourth stays where it is.
    EXPECT_THAT(withStack(four, 3, {7, 9}),
                ElementsAreArray(std::vector<ShipStack>{{1, 1}, {2, 2}, {7, 9}, {4, 4}}));
    EXPECT_THAT(withStack({}, 1, {7, 9}), ElementsAreArray(std::vector<ShipStack>{{7, 9}}));
    // Slot 2 does not exist yet and is filled with an empty stack, so the new one really lands in
    // slot 3.
    EXPECT_THAT(withStack({{1, 1}}, 3, {7, 9}),
                ElementsAreArray(std::vector<ShipStack>{{1, 1}, {0, 0}, {7, 9}}));
}

TEST(FleetStacks, TheLargestCountFitsTheTonnageLeftAndTheShipsAtHand) {
    struct Case {
        double limit, others, perShip;
        Long available, most;
    };
    // The first case has 400 tons left, and 400 / 30 gives 13 whole ships; with five at hand the
    // stock decides. A weightless design ignores the tonnage even when the others are over it. In
    // the last case the quotient overflows a double to infinity, so the stock must bound it before
    // it becomes a whole number.
    const std::vector<Case> cases{
        {1000, 600, 30, 20, 13},
        {1000, 600, 30, 5, 5},
        {1000, 990, 30, 20, 0},
        // Other stacks over the limit, a design that weighs nothing, and nothing at hand.
        {1000, 1200, 30, 20, 0},
        {1000, 1200, 0, 20, 20},
        {1000, 0, 30, -4, 0},
        {1e300, 0, 1e-300, 7, 7},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(maxShipCount(each.limit, each.others, each.perShip, each.available), each.most)
            << each.limit << " " << each.others << " " << each.perShip;
    }
}

TEST(FleetStacks, TheRequestFollowsTheKindAndWhetherTheFleetExists) {
    // Own fleets use one request both for forming and for changing. The alliance has two, so there
    // the second argument matters.
    EXPECT_EQ(fleetRequestFor(KJ_TYPE::Own, false), FleetRequest::CreateArmy);
    EXPECT_EQ(fleetRequestFor(KJ_TYPE::Own, true), FleetRequest::CreateArmy);
    EXPECT_EQ(fleetRequestFor(KJ_TYPE::Alliance, false), FleetRequest::CreateLeagueArmy);
    EXPECT_EQ(fleetRequestFor(KJ_TYPE::Alliance, true), FleetRequest::UpdateLeagueArmy);
}

}  // namespace
}  // namespace qf
