/*
 * Drives the building, city, technology and buff stores with server messages and checks what they
 * keep and derive. Buildings, researched levels and buffs bring effect values, which shorten a
 * base time in ten-thousandths. Level rows are keyed by kind times 1,000 plus level, so building 3
 * at level 5 is 3005 and technology 31 at level 2 is 31002. The lists of buildings, technologies
 * and buffs have to arrive before single updates count, and the last answer about the city decides
 * when it is asked for again.
 */
#include "script/network/client2server/City.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/Role.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile_Buff.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/TechData.h"
#include "script/stores/signal/Signal_Common.h"
#include "script/stores/signal/Signal_Main.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr int kIdle = toInt(BuildingState::Idle);
constexpr int kRemoved = toInt(BuildingState::Removed);

// Building 2 may stand once and reach level 2; building 3 may stand twice and reach level 9. Row
// 2002 requires 3005, which the tests on raising depend on.
struct CityStores : test::StoreTest {
    CityStores() {
        sheets.add("Building_Building", "id@Building_Limit@Level_limit#2@1@2#3@2@9");
        sheets.add("Building_Building_LvUp",
                   "id@Need_Time@Building_Require2@Building_Effect_ID1@Building_Effect_Value1"
                   "@Building_Effect_ID5@Building_Effect_Value5"
                   "#2001@10@0@0@0@0@0"
                   "#2002@20@3005@27@2000@4@9000"
                   "#3005@50@0@25@1000@25@500");
        sheets.add("Technology_Tech", "id@Tec_Name@Level_Limit#31@Drills@5");
        sheets.add("Technology_Tech_Level",
                   "id@Tec_Name@Effect_ID@Effect_Value#31002@Drills II@25@1000#32005@@27@500");
    }

    Profile_Building& building = *l_profile->building;
    Profile_City& city = *l_profile->city;
    Profile_Tech& tech = *l_profile->tech;
    Profile_Buff& buff = *l_profile->buff;
};

TEST_F(CityStores, UpdatesBeforeTheirListsAreIgnoredAndTheGettersAsk) {
    server.push(GC_BUILDINGUPDATE, {1, 3, 5, kIdle});
    server.push(GC_UPDATETECH, {.techId = "31", .techLevel = "2"});
    server.push(GC_UPDATEBUFF, {.buffId = 25, .buffValue = 1000, .buffEndTime = 99});

    // The ignored buff would have cut 10 percent, since 1,000 of 10,000 is a tenth, so an
    // unchanged 100 shows that it was not kept.
    EXPECT_EQ(building.getBuindTime(100), 100);
    EXPECT_FALSE(building.hasBuilding(3005));
    EXPECT_THAT(building.getBuildingList(), IsEmpty());
    EXPECT_THAT(tech.getTechInfo(), IsEmpty());
    EXPECT_THAT(server.sentIds(), IsEmpty()) << "reading asks for nothing";
    building.askForBuildingList();
    tech.askForTechInfo();
    EXPECT_THAT(server.sentIds(), ElementsAre(CG_GETBUILDING.id, CG_GETTECHINFO.id));
}

TEST_F(CityStores, ARemovedBuildingKeepsItsRecordAndCountsForNothing) {
    test::Heard changes{g_siganl_Update_Build_State};
    // The entry reads plot 7, kind 3, level 5, idle. The single-argument check takes the combined
    // id 3005, the other form takes kind and level.
    server.push(GC_GETBUILDING, {{{7, 3, 5, kIdle}}});
    const auto held = building.getBuildingByID(3).at(0);
    EXPECT_TRUE(building.hasBuilding(3005));
    EXPECT_FALSE(building.hasBuilding(3, 6));
    // Row 3005 lists effect 25 twice, with 1,000 and 500, and both slots add up.
    EXPECT_EQ(building.getBuildingEffectValue(3, Effect::type25), 1500);

    server.push(GC_BUILDINGUPDATE, {7, 3, 5, kRemoved});
    EXPECT_EQ(held->level, 0);
    // The signal was told once for the list and once for the removal, both times with the same
    // record. A listener that kept the pointer therefore sees level 0.
    EXPECT_THAT(changes.all, ElementsAre(held, held));
    EXPECT_EQ(building.getBuildingCount(3), 0);
    // Even a query for level 0 fails, so a removed building can't pass for one that is merely at
    // the start.
    EXPECT_FALSE(building.hasBuilding(3, 0));
    EXPECT_EQ(building.getEffectValue(Effect::type25), 0);
}

TEST_F(CityStores, KeepsBuildingsOnlyOnThePlotsAndOfTheKindsThatTheSheetsKnow) {
    // Tests without this sheet hold buildings on plots such as 1 and 2, so it is the sheet that
    // restricts plots here, to 7 and 8.
    sheets.add("Building_Location_Building_Location", "id@Foundation_Type#7@1#8@2");
    test::Heard changes{g_siganl_Update_Build_State};
    GetBuildingBackMessage city;
    for (int plot = 1; plot <= 300; ++plot) {
        for (const int kind : {2, 3, 99})
            city.buildingList.push_back({plot, kind, 1, kIdle});
    }
    server.push(GC_GETBUILDING, city);
    for (int plot = 9; plot < 20'000; ++plot)
        server.push(GC_BUILDINGUPDATE, {plot, 3, 1, kIdle});
    server.push(GC_BUILDINGUPDATE, {8, 99, 1, kIdle});
    // Two known plots times two known kinds make 4 records. Plot and kind together identify a
    // building, so both kinds stay on one plot.
    EXPECT_THAT(building.getBuildingList(), testing::SizeIs(4));
    EXPECT_THAT(changes.all, testing::SizeIs(4)) << "what was dropped is not told";
    EXPECT_THAT(building.getBuildingByID(3), testing::SizeIs(2));
}

TEST_F(CityStores, BuildingDataCarriesTheNextStep) {
    // Level 0 has no row of its own and borrows 2001, which is also its next step. At the top,
    // level 2, the next step is the row itself, so callers can't detect the end by a missing one.
    for (const auto& [level, own, next] : {std::tuple{0, 2001, 2001}, {1, 2001, 2002}, {2, 2002, 2002}}) {
        const auto data = building.getBuildingData(2, level).value();
        EXPECT_EQ(std::tuple(data.level, data.id, data.update.id), std::tuple(level, own, next));
    }
    EXPECT_FALSE(building.getBuildingDataIDLV(2003));
    EXPECT_FALSE(building.getBuildingData(99, 1));
}

TEST_F(CityStores, PlacingAndRaisingFollowLimitsAndRequirements) {
    const auto at = [&](int level) { return building.getBuildingData(2, level).value(); };
    server.push(GC_GETBUILDING, {});
    EXPECT_TRUE(building.canBuild(at(0)));

    server.push(GC_BUILDINGUPDATE, {1, 2, 1, kIdle});
    // Building 2 is limited to one and it now stands, so a new one is refused. Raising it fails
    // too, because 2002 needs 3005.
    EXPECT_FALSE(building.canBuild(at(0)));
    EXPECT_FALSE(building.canLeveUp(at(1)));

    server.push(GC_BUILDINGUPDATE, {2, 3, 5, kIdle});
    // The limit of one does not block data of level 1, where building 3 at level 5 meets the
    // requirement. Level 2 is the highest, so the last check fails.
    EXPECT_TRUE(building.canBuild(at(1)));
    EXPECT_TRUE(building.canLeveUp(at(1)));
    EXPECT_FALSE(building.canLeveUp(at(2)));
}

TEST_F(CityStores, ReductionsAddUpAndNoneShortensAllianceResearch) {
    server.push(GC_GETBUILDING, {{{1, 2, 2, kIdle}, {2, 3, 5, kIdle}}});
    server.push(GC_GETTECHINFO, {{{.techId = "31,32", .techLevel = "2,5"}}});
    server.push(GC_GETBUFFLIST, {{{.buffId = 25, .buffValue = 2500, .buffEndTime = 9},
                                  {.buffId = 27, .buffValue = 1, .buffEndTime = 9}}});

    // Effect 25 sums 1,500 from building 3, 1,000 from technology 31 and 2,500 from the buff:
    // 5,000 of 10,000 halves the time.
    EXPECT_DOUBLE_EQ(building.getBuindTime(100), 50);
    // Effect 27 counts 2,000 from building 2 and 500 from technology 32, a quarter off. The buff's
    // 1 is not counted, since it would give 74.99.
    EXPECT_DOUBLE_EQ(tech.getBuindTime(100, TecType::Production), 75);
    EXPECT_DOUBLE_EQ(tech.getBuindTime(100, TecType::UnionShip), 100);

    server.push(GC_UPDATEBUFF, {.buffId = 25, .buffValue = 9000, .buffEndTime = 9});
    // The update replaces 2,500 with 9,000, so the sum is 11,500. Past 10,000 the time stops at 0
    // and does not turn negative.
    EXPECT_EQ(building.getBuindTime(100), 0);
}

TEST_F(CityStores, ResearchSkipsBadPiecesAndTellsTheTutorialOfTheRest) {
    test::Heard reports{g_signale_Guide_Trigger};
    // Ids and levels pair by position, bad pieces included: 32 is fourth and gets 5. Dropping x
    // and the gap before pairing would give it the wrong level. The id 33 has no level and is left
    // out.
    server.push(GC_GETTECHINFO, {{{}, {.techId = "31,x,,32,33", .techLevel = "2,1,1,5"}}});

    EXPECT_EQ(tech.getTechInfo().size(), 2);
    EXPECT_TRUE(tech.hasTech(32005));
    EXPECT_FALSE(tech.hasTech(32006) || tech.hasTech(0));
    EXPECT_EQ(tech.getTechData(31)->Tec_Name, "Drills II");
    // Level 0 reads the technology's own row, and a level without a row, such as 3, gives nothing
    // even below the limit of 5.
    EXPECT_EQ(tech.getTechData(31, 0)->Tec_Name, "Drills");
    EXPECT_FALSE(readTechData(31, 3));

    // The reports are spread out in time: one after half a second and the second within the next
    // two frames, in the order of the ids.
    wait(0.5);
    EXPECT_EQ(reports.all.size(), 1);
    frames(2);
    EXPECT_THAT(reports.all, ElementsAre(GuideReport{GuideCondition::COMPLETE_TECH, 31002},
                                         GuideReport{GuideCondition::COMPLETE_TECH, 32005}));
}

TEST_F(CityStores, AnExpiredBuffIsNeitherFoundNorUpdated) {
    server.push(GC_RES_SERVER_TIME, {.curTimestamp = 100});
    server.push(GC_GETBUFFLIST, {{{.buffId = 1, .buffValue = 5, .buffEndTime = 100}}});
    // An end time equal to the server time already counts as expired.
    EXPECT_FALSE(buff.getBuffById(1));

    const auto expired = buff.getBuffList().front();
    // The renewal makes a new record, so the old pointer still shows 5. The next update has
    // already ended at 100 and must not overwrite the running 6.
    server.push(GC_UPDATEBUFF, {.buffId = 1, .buffValue = 6, .buffEndTime = 200});
    server.push(GC_UPDATEBUFF, {.buffId = 1, .buffValue = 7, .buffEndTime = 50});
    EXPECT_EQ(buff.getEffectValue(1), 6);
    EXPECT_EQ(expired->buffValue, 5);
    EXPECT_EQ(buff.getBuffList().size(), 1) << "the running one takes the expired one's place";
}

TEST_F(CityStores, TheBuffsAreOneOfEachEffectThatTheSheetLists) {
    sheets.add("Effect_Effect", "id@Effect_Value_Type#1@1#2@1");
    server.push(GC_RES_SERVER_TIME, {.curTimestamp = 100});
    server.push(GC_GETBUFFLIST, {});
    for (int effect = 3; effect < 1000; ++effect)
        server.push(GC_UPDATEBUFF, {.id = effect, .buffId = effect, .buffValue = 5, .buffEndTime = 200});
    EXPECT_THAT(buff.getBuffList(), IsEmpty());

    // Repeated updates of a running effect change its record, so five pushes leave two buffs.
    for (const int effect : {1, 2, 1, 2, 1})
        server.push(GC_UPDATEBUFF, {.buffId = effect, .buffValue = effect * 10, .buffEndTime = 200});
    EXPECT_EQ(buff.getBuffList().size(), 2);
    server.push(GC_RES_SERVER_TIME, {.curTimestamp = 300});
    // Both buffs ended at 200 and the time is now 300. Renewing effect 1 must replace its expired
    // record, while effect 2 stays in the list but adds 0.
    for (const Long end : {400, 500, 600})
        server.push(GC_UPDATEBUFF, {.buffId = 1, .buffValue = 7, .buffEndTime = end});
    EXPECT_EQ(buff.getBuffList().size(), 2);
    EXPECT_EQ(buff.getEffectValue(1), 7);
    EXPECT_EQ(buff.getEffectValue(2), 0);
}

TEST_F(CityStores, TheCityAsksForItsStarsAndRefreshesItself) {
    sheets.add("World_galaxy", "id@X@Y#42@42@1");
    server.push(GC_GETCITYINFO, {.galaxyId = 42, .resourceA = 1});
    server.push(GC_UPDATERES, {.resType = 7, .resNum = 80});
    server.push(GC_UPDATERES, {.resType = 17, .resNum = 90});

    EXPECT_EQ(city.getCityData().fuel, 80);
    EXPECT_EQ(city.getResourceByType(ResourceType::resourceA), 1);
    EXPECT_EQ(city.getResourceByType(ResourceType::leagueresourceA), 0);
    // Two resource updates follow the city answer, yet the stars are asked for once, with the
    // galaxy id from that answer.
    EXPECT_THAT(server.sent(CG_GETGALAXYSTARS), ElementsAre(FieldsAre(42)));

    skip(600);
    EXPECT_EQ(server.sent(CG_GETCITYINFO).size(), 1);
}

// The home screen asks for the city each time it opens; its answers must not leave a chain of requests each.
TEST_F(CityStores, OneRefreshWaitsHoweverManyAskedForTheCity) {
    sheets.add("World_galaxy", "id@X@Y#42@42@1");
    // The answers arrive at 0, 200 and 400 s, and the loop ends at 600 s, when a timer left from
    // the first answer would fire. The one request is due at 1,000 s.
    for (int answer = 0; answer < 3; ++answer) {
        server.push(GC_GETCITYINFO, {.galaxyId = 42});
        skip(200);
    }
    skip(399);
    EXPECT_THAT(server.sent(CG_GETCITYINFO), IsEmpty()) << "600 s after the last answer";
    skip(1);
    EXPECT_EQ(server.sent(CG_GETCITYINFO).size(), 1);

    server.push(GC_GETCITYINFO, {.galaxyId = 42});
    skip(600);
    // The second request is sent at 1,600 s. Nobody answers it, so these further 600 s add no
    // third one.
    skip(600);
    EXPECT_EQ(server.sent(CG_GETCITYINFO).size(), 2) << "the refresh's own answer arms the next";
}

TEST(ResourceIcons, OnlyTheBasicResourcesHaveVariants) {
    using enum ResourceType;
    EXPECT_EQ(Profile_City::getResourceSmallIcon(leagueresourceC, "2"), "image/icon/nengyuan2.png");
    EXPECT_EQ(Profile_City::getResourceSmallIcon(resourceTechB), "image/icon/fanwuzhi_tubiao.png");
    EXPECT_EQ(Profile_City::getResourceSmallIcon(leagueresourceTechB), "image/icon/NBfanwuzhi_tubiao.png");
    // Without a variant argument a basic resource gets picture 1, while the technology resources
    // above have no number in their names.
    EXPECT_EQ(Profile_City::getResourceSmallIcon(ResourceType{12}), "image/icon/taijin1.png");
}

}  // namespace
}  // namespace qf
