/*
 * Checks the sandbox's answers to building, demolition and fuel orders in a new city. Requests go
 * through the test client, the handlers change the player's state, and the tests read the answer's
 * code and then the wallet and building list themselves. Both are held by reference, so a test can
 * arrange a city by writing to them and see what an order did without asking for it.
 */
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "script/base/enum/Enum_Build.h"
#include "script/network/client2server/City.h"
#include "script/network/server2client/Common.h"
#include "tests/support/VeteranSandbox.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/handlers/Building.h"

namespace qf::sandbox {
namespace {

constexpr int kOnQueue = toInt(WorkMode::OnQueue);
constexpr int kForGold = toInt(WorkMode::ForGold);

/// A new city: a command centre on plot 1, defenses on plot 4, and empty fields from plot 21.
class SandboxBuilding : public test::NewSandbox {
protected:
    int levelUp(const LevelUpBuildingMessage& request) {
        client.send(CG_LEVELUPBUILDING, request);
        return client.last(GC_LEVELUPBUILDING).result;
    }

    int demolish(const DestructBuildingMessage& request) {
        client.send(CG_DESTRUCTBUILDING, request);
        return client.last(GC_DESTRUCTBUILDING).result;
    }

    // Joins both states as JSON, so one string comparison notices a change in any field that is
    // serialized.
    [[nodiscard]] std::string belongings() { return wire::toJson(wallet) + wire::toJson(city); }

    Wallet& wallet = player.state<Wallet>();
    BuildingsState& city = player.state<BuildingsState>();
};

TEST_F(SandboxBuilding, TheQueueTakesResourcesAndTheShortcutOnlyGold) {
    // A copy, since wallet follows the live state. Both orders fall between the copy and the
    // checks: the resource difference equals a single building's need, so the shortcut took none,
    // and the gold difference of 1 leaves nothing for the queued order.
    const Goods before = wallet;
    ASSERT_EQ(levelUp({21, 2, kOnQueue}), 1);
    ASSERT_EQ(levelUp({22, 2, kForGold}), 1);
    EXPECT_EQ(before.resourceB - wallet.resourceB,
              player.sheets.building_Building_LvUp.numberAt<Long>(2001, "Need_resourceB"));
    EXPECT_EQ(before.gold - wallet.gold, 1);
}

/// An order holds at most the limit of the first refinery whose level sets one, as the refinery's screen
/// offers it, however many refineries the city has.
TEST_F(SandboxBuilding, AFuelOrderHoldsAtMostTheLimitOfTheFirstRefineryThatSetsOne) {
    constexpr int kRefinery = toInt(BuildingType::FuelPlant);
    // Plenty of gold, so that a refusal below can come only from the limit.
    wallet.gold = 1'000'000;
    // Level 1 allows 200 and level 3 allows 400. With levels {1, 3} the order of 201 fails
    // although the second refinery alone would take it, and 600 shows that the limits are not
    // summed. Level 0 sets no limit and is passed over, so {0, 3} allows 400. Without a refinery
    // even 1 is refused.
    const struct {
        std::vector<int> levels;
        int num;
        std::string_view result;
    } cases[] = {{{1, 3}, 200, "1"}, {{1, 3}, 201, "2"}, {{1, 3}, 600, "2"}, {{3, 1}, 400, "1"},
                 {{0, 3}, 400, "1"}, {{0, 3}, 401, "2"}, {{}, 1, "2"}};
    for (const auto& each : cases) {
        // The cases share one city, so the refineries of the previous case have to go first.
        std::erase_if(city.buildings,
                      [](const WireBuilding& building) { return building.buildingId == kRefinery; });
        int plot = 60;
        for (const int level : each.levels)
            city.buildings.push_back({plot++, kRefinery, level, toInt(BuildingState::Idle)});
        client.send(CG_PRODUCEFUEL, {each.num, kForGold});
        EXPECT_EQ(client.last(GC_COMMON_RESULT_MSG).result, each.result)
            << each.num << " with " << each.levels.size() << " refineries";
    }
}

TEST_F(SandboxBuilding, EachRefusalHasItsCodeAndChangesNothing) {
    city.buildings.push_back({23, 3, 20, toInt(BuildingState::Idle)});
    city.buildings.push_back({5, 7, 1, toInt(BuildingState::Idle)});
    city.buildings.push_back({6, 7, 1, toInt(BuildingState::Idle)});
    wallet.resourceA = 0;
    EXPECT_EQ(levelUp({21, 2, kOnQueue}), 4);
    wallet.resourceA = 1000;
    // This accepted order occupies the queue and plot 21, which the refusals with codes 3 and 8
    // below rely on.
    ASSERT_EQ(levelUp({21, 2, kOnQueue}), 1);
    wallet.gold = 0;
    // Taken after the accepted order and the emptied purse, so only refused requests lie between
    // it and the final comparison.
    const std::string before = belongings();

    // Each entry gives plot, kind and mode. Plot 23 already holds kind 3, so kind 2 is refused
    // there with 2, and its level of 20 cannot be raised further, which gives 6. Codes 3 and 9
    // come from the same plot and kind: the queue is busy in one mode, the gold is gone in the
    // other.
    const std::pair<LevelUpBuildingMessage, int> levelUps[] = {
        {{22, 7, kOnQueue}, 2}, {{23, 2, kOnQueue}, 2}, {{999, 999, kOnQueue}, 2},
        {{22, 2, kOnQueue}, 3}, {{22, 5, kForGold}, 5}, {{23, 3, kForGold}, 6},
        {{9, 7, kForGold}, 7},  {{21, 2, kForGold}, 8}, {{22, 2, kForGold}, 9}};
    for (const auto& [request, code] : levelUps) {
        EXPECT_EQ(levelUp(request), code) << "kind " << request.buildingId << " on " << request.indexId;
    }
    // Demolition shares codes 3, 8 and 9 with building, and adds 10 for the command centre on plot
    // 1 and 11 for an empty field.
    const std::pair<DestructBuildingMessage, int> demolitions[] = {{{5, kOnQueue}, 3},
                                                                   {{21, kForGold}, 8},
                                                                   {{5, kForGold}, 9},
                                                                   {{1, kOnQueue}, 10},
                                                                   {{22, kOnQueue}, 11}};
    for (const auto& [request, code] : demolitions) {
        EXPECT_EQ(demolish(request), code) << "plot " << request.indexId;
    }
    EXPECT_EQ(belongings(), before);
}

}  // namespace
}  // namespace qf::sandbox
