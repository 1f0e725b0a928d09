/*
 * Drives the Alliance_Fleet module against a scripted server and checks which fleets it lists and
 * what a tap on a row sends. The army lists are pushed before the module opens, and the GoType
 * given at opening decides which fleets get a row. A fleet that is sent goes out as CG_GOBATTLE
 * and closes the module. The stationed mode first asks for the fleets at the star and has no rows
 * until the answer names them.
 */
#include <gmock/gmock.h>

#include "script/framework/command/Command.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/Army.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/network/server2client/World.h"
#include "script/quillfen/world/Modules.h"
#include "tests/support/WorldClient.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kBeacon = 6;
constexpr GoType kSend = GoType::Reinforce;
constexpr GoType kStationed = GoType::Withdraw;
constexpr Long kStar = 904;

struct AllianceFleet : testing::Test, test::WorldClient {
    void open(GoType goType, std::optional<int> rtype = {}) {
        l_command->createModule(modules::Alliance_Fleet, {.atype = kBeacon,
                                                          .galaxyId = kHomeGalaxy,
                                                          .posZ = 4,
                                                          .starId = kStar,
                                                          .goType = goType,
                                                          .rtype = rtype});
        settle();
    }
};

TEST_F(AllianceFleet, SendsOnlyFreeFleetsTheOldestFirst) {
    // The rows follow createArmyTime, not the id or the order of arrival: 100 comes before 300
    // although id 1 is listed first. The fleet with 200 would stand between them, but its flag of
    // 2 keeps it out.
    server.push(GC_RE_ARMY_LIST, {{{.id = 1, .flag = 1, .name = "Late", .createArmyTime = 300},
                                   {.id = 2, .flag = 1, .name = "Early", .createArmyTime = 100},
                                   {.id = 3, .flag = 2, .name = "Busy", .createArmyTime = 200}}});
    open(kSend);
    EXPECT_EQ(textOf("Alliance_Fleet/viewItem1/label_name"), "Early Fleet");
    EXPECT_EQ(textOf("Alliance_Fleet/viewItem2/label_name"), "Late Fleet");
    EXPECT_FALSE(shown("Alliance_Fleet/viewItem3"));
    EXPECT_EQ(textOf("Alliance_Fleet/viewItem1/label_Number_4"), "5");
}

TEST_F(AllianceFleet, AnAllianceFleetIsSentWithTheStarsKindAndTheChoiceCloses) {
    server.push(GC_GET_LEAGUEARMY_LIST,
                {{{.id = 8, .flag = 1, .name = "Guard"}, {.id = 9, .flag = 5, .name = "Away"}}});
    // With an rtype of 2 the alliance rows show at once, without the tap on Button_lianmeng that
    // the stationed test needs.
    open(kSend, 2);
    EXPECT_EQ(textOf("Alliance_Fleet/Alliance_Fleet_Item/Text_Name"), "Guard Fleet");
    EXPECT_FALSE(shown("Alliance_Fleet/Alliance_Fleet_Item[2]"));
    EXPECT_FALSE(shown("Alliance_Fleet/Alliance_Fleet_Item/Button_fanhui"));
    tap("Alliance_Fleet/Alliance_Fleet_Item/Button_PZ");
    settle();
    const auto sent = server.sent(CG_GOBATTLE);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].armyId, 8);
    EXPECT_EQ(sent[0].starId, kStar);
    // The 6 is the atype given at opening, kBeacon, and not the rtype of 2.
    EXPECT_EQ(sent[0].param, R"({"monsterType":6})");
    EXPECT_FALSE(l_command->getModuleByName(modules::Alliance_Fleet));
}

TEST_F(AllianceFleet, StationedModeListsOnlyTheFleetsAtTheStarOnTheirOwnTabs) {
    server.push(GC_RE_ARMY_LIST,
                {{{.id = 1, .flag = 5, .name = "Mine"}, {.id = 2, .flag = 1, .name = "Home"}}});
    server.push(GC_GET_LEAGUEARMY_LIST,
                {{{.id = 8, .flag = 2, .name = "Theirs"}, {.id = 9, .flag = 1, .name = "Idle"}}});
    open(kStationed);
    EXPECT_THAT(server.sent(CG_GET_MARKARMYS), ElementsAre(FieldsAre(kStar)));
    // Lit and empty until the server names the fleets.
    EXPECT_FALSE(shown("Alliance_Fleet/viewItem1"));
    // Ids 1 and 8 are each in one of the two lists and get a row on that list's tab. Id 77 is in
    // neither and adds none, and ids 2 and 9 are known but not named here, so they stay out.
    server.push(GC_GET_MARKARMYS, {{{{.id = 1}}, {{.id = 8}}, {{.id = 77}}}});
    settle();
    EXPECT_EQ(textOf("Alliance_Fleet/viewItem1/label_name"), "Mine Fleet");
    EXPECT_TRUE(shown("Alliance_Fleet/viewItem1/Button_fanhui"));
    EXPECT_FALSE(shown("Alliance_Fleet/viewItem2"));
    tap("Alliance_Fleet/Button_lianmeng");
    settle();
    EXPECT_EQ(textOf("Alliance_Fleet/Alliance_Fleet_Item/Text_Name"), "Theirs Fleet");
    EXPECT_FALSE(shown("Alliance_Fleet/Alliance_Fleet_Item[2]"));
    tap("Alliance_Fleet/Alliance_Fleet_Item/Button_fanhui");
    settle();
    EXPECT_THAT(server.sent(CG_CALLBACKARMY), ElementsAre(FieldsAre(8, kStar)));
    EXPECT_THAT(server.sent(CG_GOBATTLE), IsEmpty());
}

}  // namespace
}  // namespace qf
