#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "script/network/client2server/Chat.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/client2server/Role.h"
#include "script/network/client2server/World.h"
#include "script/stores/GalaxyGrid.h"
#include "tests/support/VeteranSandbox.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/World.h"

namespace qf::sandbox {
namespace {

class SandboxWorldTest : public test::VeteranSandbox {};

TEST_F(SandboxWorldTest, StarsOfEveryKindKeepToTheRulesAndToTheirPlaces) {
    std::set<int> kinds;
    std::set<int> resources;
    for (int y = 1; y <= MAX_Y; ++y) {
        for (const WireStar& star : starsOf(player, galaxyIdAt({50, y}))) {
            kinds.insert(star.starType);
            resources.insert(star.resType);
            if (const auto groups = StarParam::parse(star.param).monsterBeanId) {
                EXPECT_TRUE(player.sheets.monster_Monster_Group.hasRow(std::stoi(*groups))) << *groups;
            }
            if (star.posZ != kHomeSlot) continue;
            EXPECT_EQ(findStar(player, star.starId).value().param, star.param);
        }
    }
    // 0 is the veteran's home star of beaten raiders.
    EXPECT_EQ(kinds, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12}));
    EXPECT_EQ(resources, (std::set{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(starsOf(player, MAX_X * MAX_Y + 1).empty());
}

TEST_F(SandboxWorldTest, ACommandersVipLevelIsTheSameInChatOnTheCardAndOnTheMap) {
    const auto cardsVip = [&](Long roleId) {
        client.send(CG_GET_ONE_ROLEINFO, {roleId});
        return client.last(GC_GET_ONE_ROLEINFO).vipLevel;
    };
    std::set<Long> seen;
    client.send(CG_GETCHATLIST, {1});
    for (const WireChatLine& line : client.last(GC_GETCHATLIST).chatList) {
        EXPECT_EQ(line.chatVipLv, cardsVip(line.chatRoleId)) << line.chatRoleName;
        seen.insert(line.chatRoleId);
    }
    for (const WireStar& star : starsOf(player, kHomeGalaxy)) {
        const auto owner = nlohmann::json::parse(star.param, nullptr, false);
        if (!owner.is_object() || !owner.contains("vipLevel")) continue;
        const Long roleId = owner.value("roleId", Long{0});
        if (!findBy(kNeighbours, &Neighbour::roleId, roleId)) continue;
        EXPECT_EQ(owner.value("vipLevel", -1), cardsVip(roleId)) << star.param;
        seen.insert(roleId);
    }
    EXPECT_TRUE(seen.contains(901));
    EXPECT_EQ(cardsVip(901), 5);
}

TEST_F(SandboxWorldTest, OnTheMapAnAllianceHasOnlyTheMembersThatItsListHolds) {
    int strangers = 0;
    for (const int galaxy :
         {kHomeGalaxy - 100, kHomeGalaxy - 1, kHomeGalaxy, kHomeGalaxy + 1, kHomeGalaxy + 100}) {
        for (const WireStar& star : starsOf(player, galaxy)) {
            const auto owner = nlohmann::json::parse(star.param, nullptr, false);
            if (!owner.is_object() || !owner.contains("roleId")) continue;
            const Long roleId = owner.value("roleId", Long{0});
            const Neighbour* cast = findBy(kNeighbours, &Neighbour::roleId, roleId);
            if (!cast && roleId != player.identity.roleId) ++strangers;
            if (owner.value("leagueId", Long{0}) == 0) continue;
            ASSERT_TRUE(cast || roleId == player.identity.roleId) << star.param;
            if (cast) {
                EXPECT_EQ(owner.value("leagueId", Long{0}), cast->allianceId) << star.param;
            }
        }
    }
    EXPECT_GT(strangers, 0);
}

TEST_F(SandboxWorldTest, EveryMarkNamesAStarInTheSameState) {
    client.send(CG_LEAGUE_MARKINFO, {.getType = 0});
    const auto territories = client.last(GC_LEAGUE_BATTLEMARK_STAR_INFO).battleForClientList;
    EXPECT_EQ(territories.size(), 10U);
    for (const WireBattleMarkStar& mark : territories) {
        EXPECT_EQ(findStar(player, mark.starId).value().starType, toInt(StarType::MainGalaxy));
        EXPECT_GT(mark.lostHp, 0);
    }

    client.send(CG_GET_MARKSTAR_LIST, {.belongGroup = 3, .markType = toInt(StarType::Beacon)});
    const auto beacons = client.last(GC_GET_MARKSTAR_LIST).markStarList;
    EXPECT_FALSE(beacons.empty());
    for (const WireMarkStar& mark : beacons) {
        EXPECT_EQ(findStar(player, mark.starId).value().state, mark.status);
        EXPECT_GT(mark.lostTime, player.now());
    }
}

TEST_F(SandboxWorldTest, BothWarningsOfAScoutingCarryItsMarkAndNoOtherDoes) {
    client.send(CG_GETDETECTMSG, {});
    std::map<std::string, std::vector<std::string>> byMark;
    for (const WireDetectMsg& warning : client.last(GC_GETDETECTMSG).msgList)
        byMark[warning.msgParam].push_back(warning.msg.substr(warning.msg.find('|')));
    EXPECT_FALSE(byMark.contains(""));
    EXPECT_EQ(byMark.size(), 2U);
    for (const auto& [mark, states] : byMark)
        EXPECT_EQ(states, (std::vector<std::string>{"|1", "|2"})) << mark;
}

TEST_F(SandboxWorldTest, ARaidOnTheHomeComesAndGoes) {
    const auto raidShowsAfter = [this](double minutes) {
        clock.advance(minutes * 60);
        sandbox.game().update();
        client.send(CG_GET_STARLIGATURE_LIST, {kHomeGalaxy});
        const auto routes = client.last(GC_GET_STARLIGATURE_LIST).starLigatureList;
        return findBy(routes, &WireStarLigature::posZ, kHomeSlot) != nullptr;
    };
    EXPECT_FALSE(raidShowsAfter(0));
    EXPECT_TRUE(raidShowsAfter(21));
    EXPECT_FALSE(raidShowsAfter(10));
    EXPECT_TRUE(raidShowsAfter(21));
}

TEST_F(SandboxWorldTest, FleetsAreUnderWayWheneverOneLooks) {
    for (int day = 0; day < 2; ++day) {
        client.send(CG_GET_STARLIGATURE_LIST, {kHomeGalaxy});
        const auto routes = client.last(GC_GET_STARLIGATURE_LIST).starLigatureList;
        EXPECT_FALSE(routes.empty());
        for (const WireStarLigature& route : routes) {
            EXPECT_LE(route.startTime, player.now());
            EXPECT_GT(route.endTime, player.now());
        }
        clock.advance(static_cast<double>(kDay) / kSecond);
        sandbox.game().update();
    }
}

}  // namespace
}  // namespace qf::sandbox
