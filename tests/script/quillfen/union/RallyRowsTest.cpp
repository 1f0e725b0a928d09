/*
 * Checks the league rally screens, from the join rule up to the requests that leave the client.
 * The first two tests call the plain functions behind the join label and the countdown. The others
 * run a client against a scripted server whose starting state the fixture pushes before the test
 * body. A test then opens a module, taps widgets, and reads either the widgets' text or the
 * requests recorded by the server. Steps that open or close a module call settle before the result
 * is read, so keep that order when adding more.
 */
#include <gmock/gmock.h>

#include "script/base/util/StringUtil.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/server2client/Army.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Hero.h"
#include "script/network/server2client/League.h"
#include "script/network/server2client/Role.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/model/RallyRows.h"
#include "tests/support/WorldClient.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The cases show which rule wins. Level 2 gives a capacity of 20, so Ilsa's rally with 20 fleets
// is Full although its joinState of 1 would otherwise give Joined, and the player's own rally with
// the same figures is Own. With 3 fleets joinState decides: 1 is Joined and 2 is Open.
TEST(Rally, TheJoinFollowsTheStarterTheCapacityAndTheServersWordInThatOrder) {
    struct Case {
        std::string sender;
        int fleets;
        int joinState;
        RallyJoin join;
    };
    for (const auto& [sender, fleets, joinState, join] : std::vector<Case>{
             {"Me", 20, 1, RallyJoin::Own},  // never a join on one's own, full or not
             {"Ilsa", 20, 1, RallyJoin::Full},
             {"Ilsa", 21, 0, RallyJoin::Open},  // only the exact capacity is full
             {"Ilsa", 3, 1, RallyJoin::Joined},
             {"Ilsa", 3, 2, RallyJoin::Open},
         }) {
        // Braced initialisation refuses to narrow an int variable to 16 bits, so the casts are
        // needed for this to compile.
        const WireLeagueFocus rally{.senderName = sender,
                                    .curArmyNum = static_cast<std::int16_t>(fleets),
                                    .joinState = static_cast<std::int16_t>(joinState)};
        EXPECT_EQ(rallyJoinOf(rally, rallyCapacity(2), "Me"), join) << sender << " " << fleets;
    }
}

// Milliseconds are cut to whole seconds and each firing takes one off: 90'500 ms gives 90 s, then
// 89 s after one firing. Before the first firing zero is still a value, and a negative time counts
// as zero. After a firing, a result of zero or less is an empty optional, which the helper prints
// as "over".
TEST(Rally, TheCountdownDropsASecondAFiringAndEndsAtTheFirstAtOrBelowNothing) {
    const auto shown = [](Long millis, int firings) {
        const auto left = rallySecondsShown(millis, firings);
        return left ? StringUtil::formatShortDuration(*left) : "over";
    };
    EXPECT_EQ(shown(90'500, 0), "01:30");
    EXPECT_EQ(shown(90'500, 1), "01:29");
    // Hours appear from 3600 s on; one second less has just minutes and seconds.
    EXPECT_EQ(shown(3'600'000, 0), "01:00:00");
    EXPECT_EQ(shown(3'599'000, 0), "59:59");
    EXPECT_EQ(shown(1'000, 1), "over");
    EXPECT_EQ(shown(0, 0), "00:00");  // shown once, and over at the first firing
    EXPECT_EQ(shown(0, 1), "over");
    EXPECT_EQ(shown(-5'000, 0), "00:00");
}

// Gives the capacity of 20 that row texts such as 3/20 rely on.
constexpr int kLevel = 2;
constexpr Long kRallyId = 77;

// Sets up the player Me in a league, with fleets whose order, id and state all differ. By
// createArmyTime the free ones run Early (id 2), Late (id 1), Tired (id 3), so a test can tell a
// row's position from the fleet's id. Away is the oldest but has flag 2, and would take the first
// row if it were listed by mistake.
struct RallyScreens : testing::Test, test::WorldClient {
    RallyScreens() {
        server.push(GC_ROLEINFO_SEND, {.roleName = "Me", .roleId = kRoleId, .curTimestamp = kNow});
        server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1, .leagueId = 801, .leagueLevel = kLevel});
        server.push(GC_GETCITYINFO, {.galaxyId = kHomeGalaxy, .posZ = kHome.z, .fuel = 5000});
        // An energy of 80 covers the cost of 5 shown in the rows; an energy of 4 falls one short,
        // which makes Tired the fleet that is refused.
        server.push(GC_RE_HERO_LIST, {{{.id = 31, .heroTemplateId = 1011, .level = 1, .energy = 80},
                                       {.id = 32, .heroTemplateId = 1011, .level = 1, .energy = 4}}});
        server.push(GC_RE_ARMY_LIST,
                    {{{.id = 1, .heroId = 31, .flag = 1, .name = "Late", .createArmyTime = 300},
                      {.id = 2, .heroId = 31, .flag = 1, .name = "Early", .createArmyTime = 100},
                      {.id = 3, .heroId = 32, .flag = 1, .name = "Tired", .createArmyTime = 400},
                      {.id = 4, .heroId = 31, .flag = 2, .name = "Away", .createArmyTime = 50}}});
        settle();
        // Drops what was sent during the setup, so that the counts in the tests cover their own
        // steps alone.
        server.clearSent();
    }

    // The defaults describe a rally that can still be joined, with ten minutes left and joinState
    // 0. All rallies built here share kRallyId, so tests tell rows apart by position. The
    // starter's star differs from the target, so a coordinate text reveals which of the two was
    // used.
    static WireLeagueFocus rally(std::string sender, int fleets, int joinState = 0, Long left = 600'000) {
        return {.focusId = kRallyId,
                .focusOverTime = left,
                .senderName = std::move(sender),
                .targetStarName = "Korr Beacon",
                .targetStarType = 6,
                .targetStarPosX = 7,
                .targetStarPosY = 10,
                .targetStarPosZ = 3,
                .senderStarPosX = 6,
                .senderStarPosY = 10,
                .senderStarPosZ = 4,
                .curArmyNum = static_cast<std::int16_t>(fleets),
                .joinState = static_cast<std::int16_t>(joinState)};
    }

    // The module comes first because opening it sends the request that this push answers. The
    // second settle lets the rows take in the answer.
    void openRallies(std::vector<WireLeagueFocus> rallies) {
        l_command->createModule(modules::Focus_Apply);
        settle();
        server.push(GC_LEAGUE_FOCUS_LIST, {std::move(rallies)});
        settle();
    }
};

// Row numbers in the widget paths start at 1 and follow the order of the pushed list. The four
// rallies cover Open, Full, Own and Joined in turn.
TEST_F(RallyScreens, EachRowShowsItsFleetsAgainstTheCapacityAndOffersWhatThePlayerMay) {
    openRallies({rally("Ilsa", 3), rally("Teodor", 20, 1), rally("Me", 5), rally("Mirren", 7, 1)});
    EXPECT_THAT(server.sent(CG_LEAGUE_FOCUS_LIST), SizeIs(1));
    EXPECT_EQ(textOf("Focus_Apply/Focus_Apply_Item[1]/Text_armynumber"), "3/20");
    EXPECT_EQ(textOf("Focus_Apply/Focus_Apply_Item[1]/Text_tragzuobiao"), "x:7 y:10 z:3");
    EXPECT_TRUE(shown("Focus_Apply/Focus_Apply_Item[1]/Image_xinbiaodian"));
    EXPECT_FALSE(shown("Focus_Apply/Focus_Apply_Item[1]/Image_paotai"));
    EXPECT_EQ(textOf("Focus_Apply/Focus_Apply_Item[1]/Text_time"), "10:00");
    EXPECT_EQ(textOf("Focus_Apply/Focus_Apply_Item[2]/Text_7"), "Full");
    EXPECT_FALSE(shown("Focus_Apply/Focus_Apply_Item[3]/Button_PZ"));
    EXPECT_EQ(textOf("Focus_Apply/Focus_Apply_Item[4]/Text_7"), "Joined");
    // A tap on a joined rally must not lead to the fleet list.
    tap("Focus_Apply/Focus_Apply_Item[4]/Button_PZ");
    settle();
    EXPECT_FALSE(l_command->getModuleByName(modules::Focus_Ship_Expedition));
}

// 1'500 ms is cut to 1 s, so the first firing already ends the countdown. The row then keeps 00:00
// as its text while the join button goes.
TEST_F(RallyScreens, ARallyWhoseTimeRunsOutShowsNoughtAndNoJoin) {
    openRallies({rally("Ilsa", 3, 0, 1'500)});
    EXPECT_EQ(textOf("Focus_Apply/Focus_Apply_Item/Text_time"), "00:01");
    wait(2.1);
    EXPECT_EQ(textOf("Focus_Apply/Focus_Apply_Item/Text_time"), "00:00");
    EXPECT_FALSE(shown("Focus_Apply/Focus_Apply_Item/Button_PZ"));
}

// Leaving the fleet list without a choice must not use up the join: the row still says Join, and
// the same button opens the list a second time.
TEST_F(RallyScreens, GoingBackFromTheFleetsLeavesTheRallyOpenToJoin) {
    openRallies({rally("Ilsa", 3)});
    tap("Focus_Apply/Focus_Apply_Item/Button_PZ");
    settle();
    ASSERT_TRUE(l_command->getModuleByName(modules::Focus_Ship_Expedition));
    tap("Focus_Ship_Expedition/button_back");
    settle();
    EXPECT_EQ(textOf("Focus_Apply/Focus_Apply_Item/Text_7"), "Join");
    tap("Focus_Apply/Focus_Apply_Item/Button_PZ");
    settle();
    EXPECT_TRUE(l_command->getModuleByName(modules::Focus_Ship_Expedition));
}

TEST_F(RallyScreens, TheJoinListsFreeFleetsWithTheFuelOfBothLegsAndJoinsWithTheOneTapped) {
    l_command->createModule(modules::Focus_Ship_Expedition, rally("Ilsa", 3));
    settle();
    EXPECT_EQ(textOf("Focus_Ship_Expedition/viewItem1/label_name"), "Early Fleet");
    EXPECT_EQ(textOf("Focus_Ship_Expedition/viewItem2/label_name"), "Late Fleet");
    EXPECT_FALSE(shown("Focus_Ship_Expedition/viewItem4"));
    EXPECT_EQ(textOf("Focus_Ship_Expedition/viewItem1/label_Number_4"), "5/80");
    EXPECT_FALSE(shown("Focus_Ship_Expedition/viewItem1/Button_fanhui"));
    // Row 3 is Tired, with 4 energy against a cost of 5. The tap must give a message and send no
    // request.
    tap("Focus_Ship_Expedition/viewItem3/Button_Expedition");
    EXPECT_TRUE(sees("energy"));
    EXPECT_THAT(server.sent(CG_LEAGUE_JOIN_FOCUS), IsEmpty());
    tap("Focus_Ship_Expedition/viewItem2/Button_Expedition");
    settle();
    // The request carries the fleet's id, not its row: row 2 is Late, whose id is 1.
    EXPECT_THAT(server.sent(CG_LEAGUE_JOIN_FOCUS), ElementsAre(FieldsAre(kRallyId, 1)));
    // The result names the request it answers. Here "1" means success and closes the list; the
    // next test sends "2" as a refusal.
    server.push(GC_COMMON_RESULT_MSG, {CG_LEAGUE_JOIN_FOCUS.id, "1"});
    settle();
    EXPECT_FALSE(l_command->getModuleByName(modules::Focus_Ship_Expedition));
}

TEST_F(RallyScreens, ARefusedJoinReturnsToTheRalliesAskedForAnew) {
    openRallies({rally("Ilsa", 3)});
    tap("Focus_Apply/Focus_Apply_Item/Button_PZ");
    settle();
    tap("Focus_Ship_Expedition/viewItem1/Button_Expedition");
    // Forgets the first list request, so the one counted below can only be the one made after the
    // refusal.
    server.clearSent();
    server.push(GC_COMMON_RESULT_MSG, {CG_LEAGUE_JOIN_FOCUS.id, "2"});
    settle();
    EXPECT_THAT(server.sent(CG_LEAGUE_FOCUS_LIST), SizeIs(1));
    EXPECT_FALSE(l_command->getModuleByName(modules::Focus_Ship_Expedition));
    // The changed fleet count proves that the row is drawn from the new answer, since the old one
    // would show 3/20.
    server.push(GC_LEAGUE_FOCUS_LIST, {{rally("Ilsa", 4, 0, 30'000)}});
    settle();
    EXPECT_EQ(textOf("Focus_Apply/Focus_Apply_Item/Text_armynumber"), "4/20");
}

TEST_F(RallyScreens, AStartFromHomeShowsOnlyTheLoadAndNeedsItsFixedFuel) {
    // Replaces the fixture's 5000 with one unit less than the 600 at which the same tap goes
    // through below.
    server.push(GC_GETCITYINFO, {.galaxyId = kHomeGalaxy, .posZ = kHome.z, .fuel = 599});
    l_command->createModule(modules::Focus);
    settle();
    tap("Focus/Button_35");
    settle();
    ASSERT_TRUE(l_command->getModuleByName(modules::Focus2_Ship_Expedition));
    EXPECT_FALSE(l_command->getModuleByName(modules::Focus));
    EXPECT_FALSE(shown("Focus2_Ship_Expedition/viewItem1/label_Number_5"));
    EXPECT_FALSE(shown("Focus2_Ship_Expedition/viewItem1/Image_4"));
    tap("Focus2_Ship_Expedition/viewItem1/Button_Expedition");
    EXPECT_TRUE(sees("fuel"));
    server.push(GC_GETCITYINFO, {.galaxyId = kHomeGalaxy, .posZ = kHome.z, .fuel = 600});
    settle();
    tap("Focus2_Ship_Expedition/viewItem1/Button_Expedition");
    settle();
    // A single request proves that the tap at 599 fuel sent nothing. The 2 is the id of Early,
    // which stands in row 1.
    EXPECT_THAT(server.sent(CG_LEAGUE_FOCUS), ElementsAre(FieldsAre(kHomeGalaxy, 2)));
    server.push(GC_COMMON_RESULT_MSG, {CG_LEAGUE_FOCUS.id, "3"});
    settle();
    EXPECT_TRUE(l_command->getModuleByName(modules::Focus2_Ship_Expedition)) << "a refusal changes nothing";
    tap("Focus2_Ship_Expedition/viewItem1/Button_Expedition");
    settle();
    server.push(GC_COMMON_RESULT_MSG, {CG_LEAGUE_FOCUS.id, "1"});
    settle();
    EXPECT_FALSE(l_command->getModuleByName(modules::Focus2_Ship_Expedition));
}

// Opened without going through Focus, the list shows the energy cost against what the flagship
// has, and label_Number_5 stays blank.
TEST_F(RallyScreens, AStartListOpenedByNameShowsTheEnergyOfEachFleet) {
    l_command->createModule(modules::Focus2_Ship_Expedition);
    settle();
    EXPECT_EQ(textOf("Focus2_Ship_Expedition/viewItem1/label_Number_4"), "5/80");
    EXPECT_EQ(textOf("Focus2_Ship_Expedition/viewItem1/label_Number_5"), "");
}

}  // namespace
}  // namespace qf
