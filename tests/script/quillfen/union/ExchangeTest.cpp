/*
 * Checks the arithmetic behind an exchange: how many units a pay covers, and what combat power,
 * icon and stats a ship or a flagship counts for. The fixture loads a small parts sheet that both
 * worth functions read; a test then adds the ship or hero sheets it needs and compares the result
 * with sums worked out by hand. shownStats turns a worth into the ordered list of stats that fit a
 * given room.
 */
#include <limits>

#include <gmock/gmock.h>

#include "script/quillfen/union/model/Exchange.h"
#include "tests/support/InlineSheets.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using enum ExchangeStat;

TEST(Exchange, ThePayCoversWholeUnitsAtTenTimesTheirPowerWithinWhatARequestCarries) {
    constexpr std::int64_t kLong = std::numeric_limits<std::int64_t>::max();
    // One unit costs ten times its power and fractions are dropped: 86'000 / (570 * 10) is 15.08,
    // so 15. A pay below one unit gives 0, and a huge count is capped at the int32 maximum.
    const struct {
        std::int64_t pay, power, most;
    } cases[] = {
        {999, 100, 0},     {2'500, 10, 25}, {86'000, 570, 15},
        {5'000, 0, 0},  // a unit worth nothing has no price
        {5'000, -3, 0},    {-40, 10, 0},    {kLong, 1, std::numeric_limits<std::int32_t>::max()},
        {kLong, kLong, 0},  // ten times the power does not fit
    };
    for (const auto& each : cases)
        EXPECT_EQ(mostExchanged(each.pay, each.power), each.most) << each.pay << " for " << each.power;
}

struct ExchangeWorth : testing::Test {
    test::InlineSheets sheets;

    void SetUp() override {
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
    // The parts 101 and 205 give 2 * 30 Light and 3 * 40 Armor, while the wing's damage of 90 must
    // not turn up under Air. The entries "bad" and "999=x" add nothing and do not stop the sum.
    sheets.add("Ship_Parts_Ship_Templet", "id@Parts#60601@101=2|205=3|301=1|bad|999=x");
    const UnitWorth ship = shipWorth(60601);
    EXPECT_EQ(ship.combatPower, 2 * 12 + 3 * 7 + 20);
    EXPECT_EQ(ship.icon, "beam");
    EXPECT_EQ(ship.of(Light), 60);
    EXPECT_EQ(ship.of(Armor), 120);
    EXPECT_EQ(ship.of(Air), 0);
    EXPECT_THAT(shownStats(ship, 6), ElementsAre(Light, Armor));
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
    sheets.add("Weapon_lv_Weapon_Lv_Value",
               "id@Damage@Shield@Air_Action@Combat_Power"
               "#50001101@5@0@1@30"
               "#50002101@0@5@0@0"
               "#50003101@7@7@7@1000");
    const UnitWorth hero = flagshipWorth(4011);
    // Base, the part sheet's 50 for the first piece, and its level's 30; the third is of no branch of its
    // own.
    EXPECT_EQ(hero.combatPower, 570 + 50 + 30);
    // A level row's id is the piece's id followed by 01, so 500011 reads 50001101. Light is 10 +
    // 5, Shield 25 + 5 and Air_Action 3 + 1.
    EXPECT_EQ(hero.of(Light), 15);
    EXPECT_EQ(hero.of(Shield), 30);
    EXPECT_EQ(hero.of(Air_Action), 4);
    EXPECT_EQ(hero.icon, "flag");
    EXPECT_THAT(shownStats(hero, 8), ElementsAre(Light, Air_Action, Shield));
    const UnitWorth bare = flagshipWorth(4021);
    EXPECT_EQ(bare.combatPower, 800);
    EXPECT_THAT(shownStats(bare, 8), IsEmpty());
}

TEST(Exchange, StatsBeyondTheRoomAreLeftOutInTheirOrder) {
    UnitWorth all;
    // With every stat at 1 nothing is dropped for being zero, so only the room decides.
    all.stats.fill(1);
    EXPECT_THAT(shownStats(all, 8),
                ElementsAre(Light, kinetic, Missile, Air, Air_Action, Armor, Shield, AirDefense));
    EXPECT_THAT(shownStats(all, 6), ElementsAre(Light, kinetic, Missile, Air, Air_Action, Armor));
}

}  // namespace
}  // namespace qf
