#include <gtest/gtest.h>

#include "script/base/enum/Enum_Build.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/Mission.h"
#include "script/network/server2client/League.h"
#include "script/network/server2client/Mission.h"
#include "script/rules/tech/Research.h"
#include "script/stores/Profile_Union.h"
#include "tests/support/VeteranSandbox.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/Tech.h"

namespace qf::sandbox {
namespace {

using enum LevelUpTechResult;

constexpr int kNormal = toInt(LevelUpTechType::Normal);
constexpr int kInstant = toInt(LevelUpTechType::Instant);
constexpr int kStanding = toInt(BuildingState::Idle);

/// A new player with a weapons lab at level 10, and so every root of its tree open.
class SandboxTech : public test::NewSandbox {
protected:
    SandboxTech() {
        player.state<BuildingsState>().buildings.push_back({15, toInt(BuildingType::Lab2), 10, kStanding});
        wallet.gold = 1000;
    }

    LevelUpTechResult research(int techId, int type) {
        client.send(CG_LEVELUPTECH, {techId, type});
        return LevelUpTechResult{client.last(GC_LEVELUPTECH).result};
    }

    std::vector<int> openTiles() {
        client.send(CG_OPENTECH);
        std::vector<int> positions;
        for (const WireOpenTech& tile : client.last(GC_OPENTECH).techOpenTypeList)
            positions.push_back(tile.openType);
        return positions;
    }

    void joinAlliance(JobType post) {
        LeagueState& league = player.state<LeagueState>();
        league.info.isHaveLeague = 1;
        league.info.leagueLevel = 4;
        league.info.resourceA = league.info.resourceB = league.info.resourceC = league.info.resourceD =
            1'000'000;
        league.membership.leagueJob = toInt(post);
    }

    Wallet& wallet = player.state<Wallet>();
    TechState& techs = player.state<TechState>();
};

TEST_F(SandboxTech, TheBestLabOpensTilesOneALevelFromItsEighth) {
    EXPECT_EQ(openTiles(), (std::vector{1, 2, 3, 4}));
    player.state<BuildingsState>().buildings.back().level = 11;
    EXPECT_EQ(openTiles(), (std::vector{1, 2, 3, 4, 5}));
    player.state<BuildingsState>().buildings.clear();
    EXPECT_TRUE(openTiles().empty());
}

TEST_F(SandboxTech, NormalResearchPaysTakesTheQueueAndEndsOneLevelHigher) {
    const Goods before = wallet;
    ASSERT_EQ(research(101, kNormal), Ok);
    EXPECT_LT(wallet.resourceA, before.resourceA);
    EXPECT_EQ(research(141, kNormal), QueueBusy);
    clock.advance(24 * 3600);
    client.send(CG_GETTECHINFO);
    EXPECT_EQ(techs.levelOf(101), 1);
}

TEST_F(SandboxTech, InstantResearchTakesTheShownGoldAndIgnoresTheQueue) {
    ASSERT_EQ(research(101, kNormal), Ok);
    const Long gold = wallet.gold;
    const int level = techs.levelOf(141);
    ASSERT_EQ(research(141, kInstant), Ok);
    EXPECT_EQ(techs.levelOf(141), level + 1);
    const double seconds = player.sheets.technology_Tech_Level.getNeedTime(LevelKey{141, level + 1}.key());
    EXPECT_GT(gold - wallet.gold, 0);
    EXPECT_LE(gold - wallet.gold, static_cast<Long>(std::ceil(seconds * 0.03)));
    wallet.gold = 0;
    EXPECT_EQ(research(103, kInstant), RequirementsUnmet);
    techs.setLevel(102, 2);
    EXPECT_EQ(research(103, kInstant), NoGold);
}

TEST_F(SandboxTech, AnEndedResearchScoresForThePersonalTarget) {
    client.send(CG_GET_PERSONAL_TARGET);
    const int before = client.last(GC_GET_PERSONAL_TARGET).personalScore;
    ASSERT_EQ(research(141, kInstant), Ok);
    EXPECT_EQ(client.last(GC_GET_PERSONAL_TARGET).personalScore, before + 200);
}

TEST_F(SandboxTech, EachRefusalHasItsCode) {
    EXPECT_EQ(research(99999, kNormal), UnknownTech);
    EXPECT_EQ(research(101, 7), UnknownTech);
    techs.setLevel(101, player.sheets.technology_Tech.getLevelLimit<int>(101));
    EXPECT_EQ(research(101, kNormal), AtLevelLimit);
    EXPECT_EQ(research(103, kNormal), RequirementsUnmet);
    wallet.resourceA = 0;
    EXPECT_EQ(research(141, kNormal), TooPoor);
    EXPECT_EQ(research(728, kNormal), RequirementsUnmet);
}

TEST_F(SandboxTech, AllianceResearchIsPaidByTheAllianceAndNeedsTheRight) {
    joinAlliance(JobType::MEMBERS);
    EXPECT_EQ(research(728, kNormal), NoPermission);
    EXPECT_EQ(research(728, kInstant), RequirementsUnmet);
    joinAlliance(JobType::TECHNOLOGY);
    const Goods before = wallet;
    ASSERT_EQ(research(728, kNormal), Ok);
    EXPECT_EQ(wire::toJson(wallet), wire::toJson(before));
    EXPECT_LT(player.state<LeagueState>().info.resourceA, 1'000'000);
    EXPECT_EQ(client.last(GC_GETLEAGUEINFO).resourceA, player.state<LeagueState>().info.resourceA);
}

}  // namespace
}  // namespace qf::sandbox
