/*
 * Checks how the worth of ships and flagships is summed from the data sheets and how the exchange
 * grid and its pop-up show what is held. The worth functions read small sheets that the tests add
 * inline, and shownStats then picks the stats with a value, in a fixed order, up to the room
 * given. The grid is built once from the ship sheet; later stock lists fill its cells again, and a
 * tap on a cell opens the pop-up with the count held.
 */
#include <limits>

#include <gmock/gmock.h>

#include "platform/widget/ListView.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/League.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/logic/Alliance_ShipConvertLogic.h"
#include "script/quillfen/union/logic/Alliance_ShipConvert_PopLogic.h"
#include "script/quillfen/union/model/ExchangeList.h"
#include "tests/support/InlineSheets.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using enum ExchangeStat;

struct ExchangeWorth : testing::Test {
    test::InlineSheets sheets;

    void SetUp() override {
        // The last two rows carry the ids of flagship equipment. 500011 brings 50 to a flagship's
        // power, and the empty Combat_Power of 500021 counts as 0.
        sheets.add("Ship_Parts_Ship_Parts",
                   "id@Parts_Branch@Damage@Armor@Shield@Air_Defense@Anti_Missile@Combat_Power@Parts_Icon"
                   "#101@1@30@0@0@0@0@12@beam"
                   "#205@5@0@40@0@0@0@7@plate"
                   "#301@4@90@0@0@0@0@20@wing"
                   "#500011@0@0@0@0@0@0@50@"
                   "#500021@0@0@0@0@0@0@@");
    }
};

TEST_F(ExchangeWorth, AShipSumsItsPartsTimesTheirCountAndAWingGivesOnlyPower) {
    // Parts pairs a part with its count. Two of 101 give Light 60 and power 24, three of 205 give
    // Armor 120 and power 21, and 301 gives its power of 20 but none of its 90 damage, so the
    // power is 65. The entries "bad" and "999=x" add nothing.
    sheets.add("Ship_Parts_Ship_Templet", "id@Parts#60601@101=2|205=3|301=1|bad|999=x");
    const UnitWorth ship = shipWorth(60601);
    EXPECT_EQ(ship.combatPower, 2 * 12 + 3 * 7 + 20);
    EXPECT_EQ(ship.icon, "beam");
    EXPECT_EQ(ship.of(Light), 60);
    EXPECT_EQ(ship.of(Armor), 120);
    EXPECT_EQ(ship.of(Air), 0);
    EXPECT_THAT(shownStats(ship, 6), ElementsAre(Light, Armor));
    // A ship that the sheet lacks is worth nothing and has no icon; it is no error.
    EXPECT_EQ(shipWorth(1).combatPower, 0);
    EXPECT_EQ(shipWorth(1).icon, "");
}

TEST_F(ExchangeWorth, AFlagshipAddsItsEquipmentAtTheFirstLevelAndThePartSheetsPower) {
    sheets.add("Hero_Hero",
               "id@Combat_Power@Hero_Equip@Hero_Icon#4011@570@500011|500021|500031@flag#4021@800@@f2");
    sheets.add("Item_Item_Equip",
               "id@Item_Branch@Damage@Shield@Air_Action"
               "#500011@1@10@0@3"
               "#500021@6@0@25@0"
               "#500031@12@99@99@99");
    // A level row's id is the equipment's id followed by 01, so 500011 finds 50001101. Its values
    // come on top of the equipment's own.
    sheets.add("Weapon_lv_Weapon_Lv_Value",
               "id@Damage@Shield@Air_Action@Combat_Power"
               "#50001101@5@0@1@30"
               "#50002101@0@5@0@0"
               "#50003101@7@7@7@1000");
    const UnitWorth hero = flagshipWorth(4011);
    // Base, the part sheet's 50 for the first piece, and its level's 30; the third is of no branch of its
    // own.
    EXPECT_EQ(hero.combatPower, 570 + 50 + 30);
    // Light is 10 + 5 and Air_Action 3 + 1 from the first piece, and Shield is 25 + 5 from the
    // second. The 99s and 7s of the third would show here if it counted.
    EXPECT_EQ(hero.of(Light), 15);
    EXPECT_EQ(hero.of(Shield), 30);
    EXPECT_EQ(hero.of(Air_Action), 4);
    EXPECT_EQ(hero.icon, "flag");
    EXPECT_THAT(shownStats(hero, 8), ElementsAre(Light, Air_Action, Shield));
    // This flagship names no equipment, so it keeps its own 800 and has no stat to show.
    const UnitWorth bare = flagshipWorth(4021);
    EXPECT_EQ(bare.combatPower, 800);
    EXPECT_THAT(shownStats(bare, 8), IsEmpty());
}

TEST(Exchange, StatsBeyondTheRoomAreLeftOutInTheirOrder) {
    UnitWorth all;
    all.stats.fill(1);
    // Every stat has a value, so the room alone decides: from 8 to 6 the last two, Shield and
    // AirDefense, drop out.
    EXPECT_THAT(shownStats(all, 8),
                ElementsAre(Light, kinetic, Missile, Air, Air_Action, Armor, Shield, AirDefense));
    EXPECT_THAT(shownStats(all, 6), ElementsAre(Light, kinetic, Missile, Air, Air_Action, Armor));
}

/// The corvettes of the exchange, in a sheet that lists them out of order.
struct ExchangeGrid : test::TestClient {
    ExchangeGrid() {
        // The sheets and the alliance are in place before createModule, which builds the grid from
        // them. The cells run by id, so 60001 comes first although 60003 leads the sheet.
        sheets.add("Ship_Parts_Ship_Templet",
                   "id@Parts@Ship_Type@Template_Name"
                   "#60003@10702=1@6@Third#60001@10702=1@6@First"
                   "#60002@10702=1@6@Second#60004@10702=1@6@Fourth");
        sheets.add("Ship_Parts_Ship_Parts", "id@Parts_Icon@Combat_Power#10702@allied_corvette_1@40");
        server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1, .leagueId = 801, .leaguePay = 86'000});
        l_command->createModule(modules::Alliance_ShipConvert, toInt(UnionShipType::UnionType6));
        settle();
    }

    void stock(std::vector<WireLeagueSoldier> held) {
        server.push(GC_LEAGUESOLDIER_LIST, {std::move(held)});
        frames(2);
    }
    [[nodiscard]] std::vector<const Node*> cells() const {
        // Plain pointers, gathered row by row, serve to compare which nodes stand in the grid.
        // They are good only as long as the grid keeps those nodes.
        std::vector<const Node*> found;
        for (const auto& row : l_command->getLogic<Alliance_ShipConvertLogic>(modules::Alliance_ShipConvert)
                                   ->view->listView_List->items()) {
            for (const auto& cell : row->children())
                found.push_back(cell.get());
        }
        return found;
    }
    [[nodiscard]] std::string cell(int n, std::string_view widget) const {
        return fmt::format("Alliance_ShipConvert/listView_List/Alliance_ShipConvert_Item[{}]/{}", n, widget);
    }

    test::InlineSheets sheets;
};

TEST(ExchangeGridTest, LaterStockListsFillTheSameCellsWithTheNewCountsAndTheirTapsOpenThem) {
    ExchangeGrid grid;
    grid.stock({{.soldierId = 60002, .soldierNum = 5, .soldierType = 6}});
    const std::vector<const Node*> first = grid.cells();
    ASSERT_EQ(first.size(), 4U);
    EXPECT_EQ(grid.textOf(grid.cell(1, "Text_Name")), "First");
    EXPECT_EQ(grid.textOf(grid.cell(4, "Text_Name")), "Fourth");
    EXPECT_EQ(grid.textOf(grid.cell(2, "Text_number")), "5");
    // No stock list has named 60003 yet, so its cell lacks Image_5. Being held at 0 is a different
    // state, which shows the number 0 further down.
    EXPECT_EQ(grid.shown(grid.cell(3, "Image_5")), nullptr);

    // Another class's list, then one with a count changed and a design newly held at 0.
    grid.stock({{.soldierId = 60501, .soldierNum = 8, .soldierType = 7}});
    grid.stock({{.soldierId = 60002, .soldierNum = 9, .soldierType = 6},
                {.soldierId = 60003, .soldierNum = 0, .soldierType = 6}});
    // The same nodes in the same order mean that the cells were filled again and not built anew,
    // also after the list of another class.
    EXPECT_EQ(grid.cells(), first);
    EXPECT_EQ(grid.textOf(grid.cell(2, "Text_number")), "9");
    EXPECT_EQ(grid.textOf(grid.cell(3, "Text_number")), "0");
    EXPECT_EQ(grid.shown(grid.cell(1, "Image_5")), nullptr);

    // The tap has to open the design with its newest count, 9, and not with the 5 that the cell
    // was first filled with.
    grid.tap(grid.cell(2, "Panel_Bg"));
    grid.settle();
    EXPECT_EQ(grid.textOf("Alliance_ShipConvert_Pop/Text_dqsl"), "9");
}

TEST(ExchangeGridTest, ThePopUpTakesOutTheStatRowsItsUnitLeavesEmptyOnceHoweverOftenItIsFilled) {
    ExchangeGrid grid;
    grid.stock({{.soldierId = 60002, .soldierNum = 5, .soldierType = 6}});
    grid.tap(grid.cell(2, "Panel_Bg"));
    grid.settle();
    auto* pop = l_command->getLogic<Alliance_ShipConvert_PopLogic>(modules::Alliance_ShipConvert_Pop);
    ASSERT_NE(pop, nullptr);
    const Alliance_ShipConvert_PopControl& view = *pop->view;
    // This design has no stat, so the count comes up under what is held, in a body shorter by the grid.
    const auto heldToCount = [&view] {
        // The gap from the lower edge of the held count to the top of the number below it; y grows
        // upward, so it is positive while the two do not overlap.
        return view.Text_dqsl->sceneBounds().y - view.Text_scNumber->sceneBounds().top();
    };
    const double body = view.Sprite_Production->size().height;
    // Had the empty stat rows kept their room, the gap would be at least about the height of the
    // grid, so half of that tells the two layouts apart.
    EXPECT_LT(heldToCount(), view.Node_Stats->size().height / 2);

    // Filling the pop-up again with the same unit must not take the height of the empty rows off a
    // second time, which would shorten the body and push the two numbers into each other.
    pop->updateView(ExchangeUnit{.id = 60002, .num = 5, .Unlock = true});
    grid.settle();
    EXPECT_EQ(view.Sprite_Production->size().height, body);
    EXPECT_LT(heldToCount(), view.Node_Stats->size().height / 2);
    EXPECT_GT(heldToCount(), 0);
}

}  // namespace
}  // namespace qf
