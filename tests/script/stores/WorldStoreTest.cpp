/*
 * Covers the galaxy grid's arithmetic and the world store built on it. The store takes galaxies
 * from a sheet and fills them with states and stars from server messages; callers either read the
 * records or leave a callback for the next answer. Star records are shared objects, so it matters
 * whether a message changes one in place or replaces it. The last tests follow scouting warnings,
 * where the store keeps a short list to show and, apart from it, track of which scoutings are
 * still under way.
 */
#include <cmath>

#include <fmt/format.h>

#include "script/base/enum/Enum_Build.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/City.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_World.h"
#include "script/stores/signal/Signal_Main.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(GalaxyGrid, IdsAndPlacesConvertBothWays) {
    // Ids count along rows of 100 and both coordinates start at 1, so id = (y - 1) * 100 + x: 101
    // is the first place of the second row, and 3000 is (100, 30).
    const std::pair<int, GalaxyXY> cases[]{{1, {1, 1}}, {100, {100, 1}}, {101, {1, 2}}, {3000, {100, 30}}};
    for (const auto& [id, place] : cases) {
        EXPECT_EQ(galaxyXYOf(id), place) << id;
        EXPECT_EQ(galaxyIdAt(place), id);
    }
}

TEST(GalaxyGrid, FleetsTakeTheShorterWayRound) {
    // The grid wraps at its edges, so the opposite corners are one step apart each way. The times
    // fit 180 seconds a step: 2 steps give 360, and 50 + 15 give 11700, the farthest that wrapping
    // allows.
    EXPECT_EQ(travelSeconds({{1, 1}, 20}, {{100, 30}, 20}, 1), 360);
    EXPECT_EQ(travelSeconds({{1, 1}, 20}, {{51, 16}, 20}, 1), 11700);
    // One step is 180 seconds. The rest fits the way between each star and position 20, 15 + 8 =
    // 23, times 1000 over the speed of 500, which is 46. A speed of 0 gives 0 and must not be
    // divided by.
    EXPECT_EQ(travelSeconds({{1, 1}, 5}, {{2, 1}, 12}, 500), 226);
    EXPECT_EQ(travelSeconds({{1, 1}, 5}, {{2, 1}, 12}, 0), 0);
}

struct WorldStore : test::StoreTest {
    WorldStore() {
        // Rows are split by # and fields by @, with the field names in the first row. The galaxy's
        // name is a key into the texts, which is why g1 needs a text of its own.
        sheets.add("World_galaxy", "id@GalaxyName@galaxyType@belongGroup#1@g1@1@1#2@g2@4@7");
        sheets.addText("g1", "Alara");
    }

    Profile_World& world = *l_profile->world;
};

TEST_F(WorldStore, EstimatesFromTheHomeStarAndTheRadar) {
    // Galaxy 300 is place (100, 3), the same as the target's, so only the 4 positions from 3 to 7
    // are travelled.
    server.push(GC_GETCITYINFO, {.galaxyId = 300, .posZ = 3});
    EXPECT_EQ(travelSeconds(Profile_World::homeStar(), {{100, 3}, 7}, 1000), 4);
    EXPECT_EQ(world.getscoutsTime(2, 3), 210'000);
    // A radar of level 4 cuts the time to a quarter, 210,000 / 4 = 52,500. With no radar the full
    // time holds.
    server.push(GC_GETBUILDING,
                {{{.indexId = 19, .buildingId = 13, .level = 4, .state = toInt(BuildingState::Idle)}}});
    EXPECT_EQ(world.getscoutsTime(2, 3), 52'500);
}

TEST_F(WorldStore, KnowsOnlyTheGalaxiesOfTheSheet) {
    // Galaxy 3 has no row in the sheet, so a state, a star list and a star's own answer all leave
    // no trace of it. The sand galaxies are found by their group, so galaxy 2 stands under 7.
    server.push(GC_MineGalaxyState, {{{2, 5}, {3, 5}}});
    server.push(GC_GETGALAXYSTARS, {{{.starId = 1, .galaxyId = 3}}});
    server.push(GC_GETSTARINFO, {.starId = 1, .galaxyId = 3});

    EXPECT_EQ(world.getGalaxy(1)->GalaxyName2, "Alara");
    EXPECT_EQ(world.getGalaxy(1)->state, std::nullopt);
    EXPECT_EQ(world.getGalaxyAllSandInfo().at(7)->state, 5);
    EXPECT_FALSE(world.getGalaxy(3) || world.getStarInfo(3, 1) || world.getGalaxyAllSandInfo().contains(1));
}

TEST_F(WorldStore, TheFirstAnswerWithStarsRunsTheLivingCallbacksOnceInOrder) {
    Owner tile;
    auto goneTile = std::make_unique<Owner>();
    std::string calls;
    // The result tells whether someone was already waiting for this galaxy: false for the first
    // caller, true for the second. A request goes out either way, so three calls send three.
    EXPECT_FALSE(world.askForGalaxyStars(1, {&tile, [&] { calls += 'a'; }}));
    EXPECT_TRUE(world.askForGalaxyStars(1, {goneTile.get(), [&] { calls += 'x'; }}));
    world.askForGalaxyStars(1, {&tile, [&](const Shared<GalaxyRecord>& galaxy) {
                                    calls += std::to_string(galaxy->starList->size());
                                    world.askForGalaxyStars(1, {&tile, [&] { calls += 'c'; }});
                                }});
    goneTile.reset();
    EXPECT_THAT(server.sent(CG_GETGALAXYSTARS), SizeIs(3));

    // Neither an empty answer nor one about another galaxy may use up the callbacks that wait for
    // galaxy 1.
    server.push(GC_GETGALAXYSTARS, {});
    server.push(GC_GETGALAXYSTARS, {{{.starId = 9, .galaxyId = 2}}});
    EXPECT_EQ(calls, "");

    const GetGalaxyStarsBackMessage answer{{{.starId = 7, .galaxyId = 1}, {.starId = 8, .galaxyId = 1}}};
    server.push(GC_GETGALAXYSTARS, answer);
    // The callback of the destroyed owner is skipped. The one that asks again from inside its own
    // run is not called in the same round, or the text would be a2c here already; it waits for the
    // next answer, and the one after that finds nobody.
    EXPECT_EQ(calls, "a2");
    server.push(GC_GETGALAXYSTARS, answer);
    server.push(GC_GETGALAXYSTARS, answer);
    EXPECT_EQ(calls, "a2c");
}

TEST_F(WorldStore, AStarsOwnAnswerChangesItsRecordInPlaceAndAListMakesANewOne) {
    // This is 2^53 + 1, which a double cannot hold. An id read from the JSON as a floating-point
    // number would come out one lower, and the star would no longer be found as the player's own.
    constexpr Long kRole = 9'007'199'254'740'993;
    server.push(GC_ROLEINFO_SEND, {.roleId = kRole});
    // Star 7 comes twice and the later values count, yet it is still the player's star though only
    // the first record names the role. Star 8 has unreadable JSON: the star is kept and just its
    // details stay empty.
    server.push(GC_GETGALAXYSTARS,
                {{{.starId = 7, .galaxyId = 1, .param = R"({"roleId":9007199254740993,"protectBuff":0})"},
                  {.starId = 8, .galaxyId = 1, .param = "{broken"},
                  {.starId = 7, .galaxyId = 1, .posZ = 4, .param = R"({"cityName":"Haven"})"}}});
    const auto held = world.getStarInfo(1, 7);
    EXPECT_EQ(world.getPlayerStar(), held);
    EXPECT_EQ(held->posZ, 4);
    EXPECT_EQ(held->param.cityName, "Haven");
    EXPECT_TRUE(held->param.protectBuff);
    EXPECT_EQ(world.getStarInfo(1, 8)->param.roleId, std::nullopt);

    // The record stays the same object, so a holder sees the change, but its details are replaced
    // as a whole: the role id, not sent this time, is gone.
    server.push(GC_GETSTARINFO,
                {.starId = 7, .galaxyId = 1, .param = R"({"resNum":50,"protectBuff":false})"});
    EXPECT_EQ(world.getStarInfo(1, 7), held);
    EXPECT_EQ(held->param.resNum, 50);
    EXPECT_FALSE(held->param.protectBuff || held->param.roleId);

    // A list builds new records, and star 8, which it lacks, disappears. The old record lives on
    // for whoever still holds it.
    server.push(GC_GETGALAXYSTARS, {{{.starId = 7, .galaxyId = 1}}});
    EXPECT_NE(world.getStarInfo(1, 7), held);
    EXPECT_FALSE(world.getStarInfo(1, 8));
}

TEST_F(WorldStore, KeepsTheNinthMemberOfAStarsOwnAnswerOnly) {
    // The ninth member is the main city level, 14. Splitting at commas would cut the role's name
    // in two and make the empty league name ninth; sorting the keys would put the role's name
    // there.
    constexpr auto kCity =
        R"({"roleId":5,"roleName":"Ash, Jr.","roleImg":"1","cityName":"Haven","vipLevel":2,"fightPower":9,)"
        R"("leagueId":0,"leagueName":"","roleMainCityLevel":14,"leagueShort":"X"})";
    server.push(GC_GETGALAXYSTARS, {{{.starId = 7, .galaxyId = 1, .param = kCity}}});
    EXPECT_EQ(world.getStarInfo(1, 7)->levelText, std::nullopt);
    server.push(GC_GETSTARINFO, {.starId = 7, .galaxyId = 1, .param = kCity});
    // The comma in the name is no separator, and the level stands ninth however the keys would sort.
    EXPECT_EQ(world.getStarInfo(1, 7)->levelText, "14");
    // An answer with fewer than nine members must clear the text, not leave the old 14 standing.
    server.push(GC_GETSTARINFO, {.starId = 7, .galaxyId = 1, .param = R"({"roleId":5})"});
    EXPECT_EQ(world.getStarInfo(1, 7)->levelText, std::nullopt);
}

TEST_F(WorldStore, IsScoutedWhileMoreScoutingsBeganThanEnded) {
    test::Heard changes{g_siganl_Update_World_BattleInfo};
    server.push(GC_UPDATEDETECTMSG, {.msg = "no state"});
    EXPECT_EQ(world.getDetectStateNow(), DetectState::Quiet);
    world.askForDetectMsg();
    EXPECT_THAT(world.getDetectMsg(), SizeIs(1));
    world.askForDetectMsg();
    EXPECT_THAT(server.sentIds(), ElementsAre(CG_GETDETECTMSG.id)) << "a push is not the whole list";

    // In a list, a warning without a state is one that began.
    server.push(GC_GETDETECTMSG, {{{.msg = "a|1"}, {.msg = "b|2"}, {.msg = "b"}}});
    EXPECT_EQ(world.getDetectMsg().at(1)->msg, "b");
    EXPECT_EQ(world.getDetectStateNow(), DetectState::Scouted);
    server.push(GC_UPDATEDETECTMSG, {.msg = "b|2"});
    EXPECT_EQ(world.getDetectStateNow(), DetectState::Scouted);
    server.push(GC_UPDATEDETECTMSG, {.msg = "a|2"});
    EXPECT_EQ(world.getDetectStateNow(), DetectState::Quiet);
    EXPECT_THAT(changes.all, SizeIs(4));
}

// Each row pushes warnings one by one and names the state they must leave. With a mark, begin and
// end are matched by it, and a repeated begin counts once. Without one they are matched by who the
// text starts with, since the rest of the sentence differs, and two begins by the same one need
// two ends. Plain counting of begins and ends would fail the rows with repeated or foreign ends.
TEST_F(WorldStore, AnEndClosesOnlyAScoutingThatBegan) {
    struct Warning {
        std::string_view msg;
        std::string_view mark;
    };
    const struct {
        std::string_view name;
        std::vector<Warning> pushed;
        DetectState state;
    } cases[] = {
        {"an end repeated", {{"A4|1", ""}, {"A4|2", ""}, {"A4|2", ""}, {"B1|1", ""}}, DetectState::Scouted},
        {"an end before any began", {{"A4|2", ""}, {"B1|1", ""}}, DetectState::Scouted},
        {"an end repeated while another scouts",
         {{"A1 is scouting your base|1", ""},
          {"B1 is scouting your base|1", ""},
          {"A1 has finished scouting|2", ""},
          {"A1 has finished scouting|2", ""}},
         DetectState::Scouted},
        {"the ends of both",
         {{"A1 is scouting your base|1", ""},
          {"B1 is scouting your base|1", ""},
          {"B1 has finished scouting|2", ""},
          {"A1 has finished scouting|2", ""}},
         DetectState::Quiet},
        {"an end of someone who does not scout",
         {{"A1 is scouting your base|1", ""}, {"C1 has finished scouting|2", ""}},
         DetectState::Scouted},
        {"two scoutings by one, and one end",
         {{"A1 is scouting your base|1", ""},
          {"A1 is scouting your base|1", ""},
          {"A1 has finished scouting|2", ""}},
         DetectState::Scouted},
        {"an end of a marked scouting names no unmarked one",
         {{"A1 is scouting your base|1", ""}, {"A1 has finished scouting|2", "a"}},
         DetectState::Scouted},
        {"an end repeated, by mark",
         {{"B1|1", "b"}, {"A4|1", "a"}, {"A4|2", "a"}, {"A4|2", "a"}},
         DetectState::Scouted},
        {"a begin repeated, by mark", {{"A4|1", "a"}, {"A4|1", "a"}, {"A4|2", "a"}}, DetectState::Quiet},
        {"two that ended in another order",
         {{"A4|1", "a"}, {"B1|1", "b"}, {"B1|2", "b"}, {"A4|2", "a"}},
         DetectState::Quiet},
        {"an end of another's mark", {{"A4|1", "a"}, {"B1|2", "b"}}, DetectState::Scouted},
    };
    for (const auto& [name, pushed, state] : cases) {
        SCOPED_TRACE(name);
        // An empty list ends all scoutings; without it, those left open by one row would carry
        // over into the next.
        server.push(GC_GETDETECTMSG, {});
        for (const auto& [msg, mark] : pushed)
            server.push(GC_UPDATEDETECTMSG, {.msg = std::string{msg}, .msgParam = std::string{mark}});
        EXPECT_EQ(world.getDetectStateNow(), state);
    }
}

TEST_F(WorldStore, KeepsTheWarningsThatTheRadarShowsAndCountsThemAll) {
    const auto msgs = [this] {
        std::vector<std::string> shown;
        for (const auto& warning : world.getDetectMsg())
            shown.push_back(warning->msg);
        return shown;
    };
    // Four is one more than the three warnings shown, and 1000 makes sure that the state does not
    // depend on the shown ones alone. With four, p1 to p3 are left.
    for (const int count : {4, 1000}) {
        for (int i = 0; i < count; ++i)
            server.push(GC_UPDATEDETECTMSG, {.msg = fmt::format("p{}|1", i)});
        EXPECT_THAT(msgs(), ElementsAre(fmt::format("p{}", count - 3), fmt::format("p{}", count - 2),
                                        fmt::format("p{}", count - 1)));
        EXPECT_EQ(world.getDetectStateNow(), DetectState::Scouted) << count;

        // A list starts the scoutings anew: one begun, and then its end and others of no one under way.
        GetDetectMsgBackMessage list;
        list.msgList.push_back({.msg = "l0"});
        for (int i = 0; i < count; ++i)
            list.msgList.push_back({.msg = fmt::format("l{}|2", i)});
        server.push(GC_GETDETECTMSG, list);
        EXPECT_THAT(msgs(), ElementsAre(fmt::format("l{}", count - 3), fmt::format("l{}", count - 2),
                                        fmt::format("l{}", count - 1)));
        EXPECT_EQ(world.getDetectStateNow(), DetectState::Quiet) << count;
    }
}

}  // namespace
}  // namespace qf
