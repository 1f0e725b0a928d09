/*
 * Checks the repair order as plain arithmetic first and then through the plant's screens. Damaged
 * ships arrive by server message, taps pick them, and the request that leaves is compared with the
 * pick. Answers are pushed as common results that name the repair request, which decides whether
 * the pop-up stays or closes.
 */
#include "script/base/GlobalConfig.h"
#include "script/framework/Framework.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/repair/Modules.h"
#include "script/quillfen/repair/logic/RepairPlantInfoLogic.h"
#include "script/quillfen/repair/logic/Repair_PopLogic.h"
#include "tests/support/JobTest.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Repairing one such ship takes 12.5 of the first resource, half of the 25 given here.
Shared<RepairRecord> damaged(Long id, int shipType, Long num) {
    return std::make_shared<RepairRecord>(
        RepairRecord{{.id = id, .shipType = shipType, .num = num}, "Kestrel", {25, 0, 0, 0}, 500});
}

// Six ships take all 4 of class 1 and then 2 of class 2, although class 2 was given first. With
// three, class 2 is still listed with a count of 0, so ids and counts keep matching by position.
TEST(RepairOrder, FillsTheLowestClassFirstAndListsEveryDesign) {
    RepairOrder order{{damaged(101, 2, 10), damaged(102, 1, 4)}};
    order.setCount(6);
    EXPECT_THAT(order.toRequest(RepairType::Queued), FieldsAre("102,101,", "4,2,", 1));
    order.setCount(3);
    EXPECT_THAT(order.toRequest(RepairType::Instant), FieldsAre("102,101,", "3,0,", 2));
}

TEST(RepairOrder, KeepsFractionsAndRoundsOnlyThePrice) {
    const RepairOrder order{{damaged(1, 1, 1)}};
    EXPECT_THAT(order.cost(0), FieldsAre(ElementsAre(12.5, 0, 0, 0), 100, 4));
    // An argument of 2500 brings the second figure from 100 down to 80 and leaves the third at 4.
    EXPECT_THAT(order.cost(2500), FieldsAre(testing::_, 80, 4));
}

struct RepairPlant : test::JobTest {
    void openPlant() {
        l_global->MAIN_PANEL_HEIGHT = 856;
        l_command->createModule(modules::BuildingPanel, {.indexId = 5, .buildingId = 9, .level = 1});
        settle();
    }
    /// Their design is unknown, so they cost nothing.
    void listDamaged(std::vector<WireSoldier> ships) {
        server.push(GC_GETREPAIRSHIP, {std::move(ships)});
        frames();
    }
    /// A list heard after the first answers a look-up of its own.
    void askAgain() {
        // The cast is to a reference, so a control of another type throws instead of giving a null
        // pointer.
        dynamic_cast<RepairPlantInfoControl&>(*shown("RepairPlantInfo")->controller()).logic->requestMsg();
    }
};

TEST_F(RepairPlant, ThePickSurvivesARedrawWithFreshCountsAndLosesWhatIsGone) {
    openPlant();
    listDamaged({{.id = 1, .shipType = 1, .num = 5}, {.id = 2, .shipType = 2, .num = 3}});
    tap("Button_All");
    askAgain();
    // Ship 2 is down to none and drops out of the pick. When it returns below it is not picked
    // again, while ship 1 stays picked with its fresh count of 8 instead of the old 5.
    listDamaged({{.id = 1, .shipType = 1, .num = 8}, {.id = 2, .shipType = 2, .num = 0}});
    EXPECT_FALSE(dynamic_cast<Button&>(*shown("Button_4")).bright());

    askAgain();
    listDamaged({{.id = 1, .shipType = 1, .num = 8}, {.id = 2, .shipType = 2, .num = 3}});
    tap("Button_Repair");
    tap("Button_Ship");
    EXPECT_THAT(server.sent(CG_REPAIRSHIP), ElementsAre(FieldsAre("1,", "8,", 1)));
}

TEST_F(RepairPlant, ThePopUpOutlastsARefusalAndLeavesThePanelStackAlone) {
    openPlant();
    listDamaged({{.id = 1, .shipType = 1, .num = 5}});
    tap("Button_4");
    tap("Button_Repair");
    // A result of 4 is shown as a message, and the pop-up can still be used after it.
    server.push(GC_COMMON_RESULT_MSG, {CG_REPAIRSHIP.id, "4"});
    EXPECT_TRUE(sees("not have enough resources"));
    tap("Image_45");
    tap("Button_Repair");
    ASSERT_TRUE(shown("Repair_Pop"));

    // Success closes the pop-up and the panel together. The list has been requested twice in all
    // by then.
    server.push(GC_COMMON_RESULT_MSG, {CG_REPAIRSHIP.id, "1"});
    settle();
    EXPECT_FALSE(shown("Repair_Pop") || shown("BuildingPanel"));
    EXPECT_EQ(server.sent(CG_GETREPAIRSHIP).size(), 2U);
}

TEST_F(RepairPlant, OnlyTheQueuedRepairNeedsTheUnroundedCostInStock) {
    // A stock of 12 lies below the exact cost of 12.5, so a cost rounded down to 12 would wrongly
    // enable the queued repair. The instant one does not look at this stock.
    server.push(GC_UPDATERES, {.resType = 0, .resNum = 12});
    l_command->createModule(modules::Repair_Pop, {damaged(1, 1, 1)});
    const auto& view = *l_command->getLogic<Repair_PopLogic>(modules::Repair_Pop)->view;
    EXPECT_EQ(textOf("Text_1"), "12");
    EXPECT_FALSE(view.Button_Ship->enabled());
    EXPECT_TRUE(view.Button_NowShip->enabled());
    frames();
    tap("Button_Jian");
    EXPECT_TRUE(view.Button_Ship->enabled());
}

}  // namespace
}  // namespace qf
