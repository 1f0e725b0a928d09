#include <gmock/gmock.h>

#include "script/rules/city/BuildingEffects.h"
#include "script/rules/fuel/Refinery.h"
#include "script/rules/vip/Privileges.h"
#include "script/stores/Profile_Army.h"
#include "tests/support/InlineSheets.h"

namespace qf {
namespace {

// A level's amounts are found by their effect, in whatever column the sheet puts them: here the berths and
// the fuel stand second, behind an effect that is something else.
TEST(BuildingEffects, ALevelsAmountIsFoundByItsEffectInAnyColumn) {
    test::InlineSheets sheets;
    sheets.add("Building_Building",
               "id@Level_limit"
               "#1@2");
    sheets.add("Building_Building_LvUp",
               "id@Building_Effect_ID1@Building_Effect_Value1@Building_Effect_ID2@Building_Effect_Value2"
               "#1001@5@900@9@2"
               "#1002@5@1200@9@3"
               "#17001@25@300@20@450"
               "#17002@20@0@0@0");
    const auto& levels = l_cfg2profile->building_Building_LvUp;
    EXPECT_EQ(levelEffect(levels, 1002, kFlagshipBerths), 3);
    EXPECT_EQ(levelEffect(levels, 1002, Effect::type5), 1200);
    EXPECT_EQ(levelEffect(levels, 1002, kFuelInOrder), 0) << "not named";
    EXPECT_EQ(levelEffect(levels, 9001, kFlagshipBerths), 0) << "no such level";

    EXPECT_EQ(Profile_Army::mostFleets(), 3U) << "the berths of the highest level";
    EXPECT_EQ(refiningLimit(levels, {17001}), 450);
    EXPECT_EQ(refiningLimit(levels, {17002, 17001}), 450) << "a plant that sets no limit is passed over";
    EXPECT_EQ(refiningLimit(levels, {}), 0);
}

TEST(VipPrivileges, EachLineAddsToItsEffectWhileTheVipIsInForce) {
    test::InlineSheets sheets;
    sheets.add("VIP_vip_privilege",
               "id@vip_effect_value1@vip_effect_value4@vip_effect_value5@vip_effect_value6@vip_effect_value9"
               "#1@300@200@0@0@0"
               "#8@2400@1600@2100@1800@200");
    const auto& privileges = l_cfg2profile->vIP_vip_privilege;
    EXPECT_EQ(vipEffect(privileges, 8, kFlagshipExperience), 2400);
    EXPECT_EQ(vipEffect(privileges, 8, kGatheringSpeed), 2100);
    EXPECT_EQ(vipEffect(privileges, 8, kFleetCargo), 1800);
    EXPECT_EQ(vipEffect(privileges, 8, kFleetAttack), 200);
    EXPECT_EQ(vipEffect(privileges, 1, kFleetCargo), 0);
    EXPECT_EQ(vipEffect(privileges, 0, kFlagshipExperience), 0) << "run out";
    // The fleet speed of line 4 is a figure of its own, which the march reads by its line.
    EXPECT_EQ(vipEffect(privileges, 8, Effect::type34), 0);
}

}  // namespace
}  // namespace qf
