/*
 * Opens the panels that a star on the map leads to and checks their texts and requests: monster
 * and boss cards, contest countdowns and the list for sending a fleet. Fleets, heroes and buffs
 * are pushed before the send list is created, and settle lets it build its rows before they are
 * read or tapped. The last test runs twice, with the list open and with it closed at the moment
 * the player confirms.
 */
#include <limits>

#include <gmock/gmock.h>

#include "platform/widget/Image.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/Army.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Hero.h"
#include "script/network/server2client/Role.h"
#include "script/network/server2client/World.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/model/Contest.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"
#include "tests/support/InlineSheets.h"
#include "tests/support/WorldClient.h"

namespace qf {
namespace {

using namespace testing;
using enum StarType;

class StarPanels : public Test, public test::WorldClient {
protected:
    StarPanels() { openWorld(); }

    // The star must be revealed first: that puts its record in the store, and the panels are
    // opened with this shared record and not with the wire entry.
    Shared<StarRecord> shownStar(const WireStar& entry) {
        reveal({entry});
        return l_profile->world->getStarInfo(entry.galaxyId, entry.starId);
    }
};

TEST_F(StarPanels, ATabWithoutAGroupDoesNothing) {
    // Two groups fill the first two tabs and leave the third, Button_KN, without one. A tap on it
    // must keep the number of the tab before and not read past the end of the list.
    l_command->createModule(modules::Monster_Attack,
                            shownStar(star(2, Monster, R"({"monsterBeanId":"11;12","monsterState":"1;1"})")));
    settle();
    const std::string easy = textOf("Monster_Attack/Text_Number_1");
    tap("Monster_Attack/Button_PT");
    const std::string normal = textOf("Monster_Attack/Text_Number_1");
    EXPECT_NE(normal, easy);
    tap("Monster_Attack/Button_KN");
    EXPECT_EQ(textOf("Monster_Attack/Text_Number_1"), normal);
}

TEST_F(StarPanels, AContestCountsDownToItsEndAndAnEndAtEitherEndOfTheClockRangeIsNoFault) {
    using Limits = std::numeric_limits<Long>;
    // In milliseconds. Pushing it as the server's time makes the countdowns below independent of
    // when the test runs.
    constexpr Long kNow = 1'000'000'000'000;
    server.push(GC_RES_SERVER_TIME, {kNow});
    // The two modes differ in what they show once the time is up. At the lowest end time,
    // subtracting the clock would overflow, so it must count as over. At the highest, 15.807
    // seconds remain beyond the full minutes and are shown as 16.
    const struct {
        Long lostTime;
        std::string_view emptyAtEnd;
        std::string_view zeroAtEnd;
    } cases[]{{kNow + 65'000, "01:05", "01:05"},
              {kNow, "", "00:00:00"},
              {Limits::min(), "", "00:00:00"},
              {Limits::max(), "2562047510237:26:16", "2562047510237:26:16"}};
    for (const auto& each : cases) {
        EXPECT_EQ(countdownText(each.lostTime, CountdownEnd::Empty), each.emptyAtEnd) << each.lostTime;
        EXPECT_EQ(countdownText(each.lostTime, CountdownEnd::Zero), each.zeroAtEnd) << each.lostTime;
    }
}

TEST_F(StarPanels, ABossHearsOnlyAboutItsOwnStar) {
    // The card of another boss asks too, and closes before its answer comes.
    const auto other = shownStar(star(14, Monster, R"({"monsterBeanId":"901","monsterState":"1"})"));
    l_command->createModule(modules::MonsterBoss_Attack, other);
    settle();
    l_command->destoryModule(modules::MonsterBoss_Attack);
    const auto boss = shownStar(star(13, Monster, R"({"monsterBeanId":"901","monsterState":"1"})"));
    l_command->createModule(modules::MonsterBoss_Attack, boss);
    settle();
    // Both cards have asked, in the order in which they were opened, though the first is closed by
    // now.
    EXPECT_THAT(server.sent(CG_GETMONSTERSTARINFO),
                ElementsAre(FieldsAre(other->starId), FieldsAre(boss->starId)));
    // Both bosses have the same monsterBeanId, so the starId is all that tells this answer from
    // the right one. The text stays empty.
    server.push(GC_GETMONSTERSTARINFO, {.starId = other->starId, .monsterBeanId = "901", .bossArmy = "1=1|"});
    EXPECT_EQ(textOf("MonsterBoss_Attack/Text_baifenbi"), "");
    // The right star but an army string without numbers: it has to read as nothing left, not as a
    // fault.
    server.push(GC_GETMONSTERSTARINFO,
                {.starId = boss->starId, .monsterBeanId = "901", .bossArmy = "a=b|=|"});
    EXPECT_EQ(textOf("MonsterBoss_Attack/Text_baifenbi"), "0%");
    EXPECT_EQ(textOf("MonsterBoss_Attack/Text_Number_1"), "0");
}

TEST_F(StarPanels, ASendRowShowsAFractionalLoadLimitWhole) {
    test::InlineSheets sheets;
    // In these sheets # parts the rows and @ the columns. Fleet 41 leads over hero 7 to template 1
    // and so to the limit of 253.5, which an integer read would cut to 253.
    sheets.add("Hero_Hero", "id@Hero_Icon@Level_Star@Hero_Cost_Limit#1@covenant_flagship@1@253.5");
    server.push(GC_RE_HERO_LIST, {{{.id = 7, .heroTemplateId = 1, .star = 1, .level = 1}}});
    server.push(GC_RE_ARMY_LIST, {{{.id = 41, .heroId = 7, .flag = 1, .name = "Lone"}}});
    l_command->createModule(modules::Ship_Expedition,
                            {.galaxyId = kHomeGalaxy, .posZ = 4, .starId = 904, .roleId = 77});
    settle();
    EXPECT_EQ(textOf("Ship_Expedition/viewItem1/label_Number_dunwei"), "0/253.5");
}

/// A send row names and numbers its fleet as the fleet list does: the word for a fleet after the name, and
/// its place among all the fleets, though only the free ones have rows.
TEST_F(StarPanels, ASendRowNamesAndNumbersItsFleetAsTheFleetListDoes) {
    // The fleet with flag 4 is not free and gets no row but keeps its number, so the second row
    // carries the digit 3.
    server.push(GC_RE_ARMY_LIST, {{{.id = 41, .flag = 1, .name = "First Light", .createArmyTime = 1},
                                   {.id = 42, .flag = 4, .name = "Squadron 2", .createArmyTime = 2},
                                   {.id = 43, .flag = 1, .name = "Outriders", .createArmyTime = 3}}});
    l_command->createModule(modules::Ship_Expedition,
                            {.galaxyId = kHomeGalaxy, .posZ = 4, .starId = 904, .roleId = 77});
    settle();
    const struct {
        std::string row;
        std::string name;
        std::string digit;
    } cases[] = {
        {"viewItem1", "First Light Fleet", "image/panel/shizi_1_1.png"},
        {"viewItem2", "Outriders Fleet", "image/panel/shizi_1_3.png"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.row);
        EXPECT_EQ(textOf("Ship_Expedition/" + each.row + "/label_name"), each.name);
        const Node* plate = shown("Ship_Expedition/" + each.row + "/Image_14");
        ASSERT_TRUE(plate);
        // One child is one digit; a second would mean that a digit was added twice.
        ASSERT_EQ(plate->children().size(), 1U);
        EXPECT_EQ(dynamic_cast<const Image&>(*plate->children()[0]).image(), each.digit);
    }
}

/// The confirm of a send under a shield keeps what it sends, so a rebuild of the rows does not lose it;
/// once the list has closed, a yes does nothing.
class ShieldedSend : public StarPanels, public WithParamInterface<bool> {};

TEST_P(ShieldedSend, OutlivesItsRowButNotItsList) {
    constexpr Long kFleet = 41;
    const bool closeFirst = GetParam();
    server.push(GC_RE_ARMY_LIST, {{{.id = kFleet, .flag = 1, .name = "Lone"}}});
    // The end lies far beyond the clock, so the shield is up for the whole test and the tap brings
    // the question instead of a send.
    server.push(GC_GETBUFFLIST, {{{.buffId = 51, .buffEndTime = kNow * 10}}});
    l_command->createModule(modules::Ship_Expedition,
                            {.galaxyId = kHomeGalaxy, .posZ = 4, .starId = 904, .roleId = 77});
    settle();
    tap("Ship_Expedition/viewItem1/Button_Expedition");
    settle();
    ASSERT_TRUE(shown("AlertPanel/button_confirm"));
    // The update rebuilds the rows while the question is open, so the row that was tapped is gone
    // when the answer comes.
    server.push(GC_ARMY_UPDATE, {.id = kFleet, .flag = 1, .name = "Lone"});
    if (closeFirst) {
        l_command->destoryModule(modules::Ship_Expedition);
        settle();
    }
    tap("AlertPanel/button_confirm");
    settle();
    const auto sent = server.sent(CG_GOBATTLE);
    // Closing the list withdraws the send, although the question can still be answered.
    if (closeFirst) {
        EXPECT_THAT(sent, IsEmpty());
        return;
    }
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].armyId, kFleet);
    // The target comes from the arguments with which the list was opened.
    EXPECT_EQ(sent[0].starId, 904);
    EXPECT_EQ(sent[0].param, R"({"monsterType":1})");
}

INSTANTIATE_TEST_SUITE_P(StarPanels, ShieldedSend, Bool());

}  // namespace
}  // namespace qf
