#include <algorithm>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "script/base/enum/Enum_Army.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/world/model/MonsterStrength.h"
#include "tests/support/SandboxClient.h"
#include "tests/support/TempFiles.h"
#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/Battle.h"
#include "tools/sandbox/handlers/Mail.h"
#include "tools/sandbox/handlers/March.h"
#include "tools/sandbox/handlers/World.h"

namespace qf::sandbox {
namespace {

using test::SandboxClient;

TEST(SandboxBattleOutcome, FollowsTheStrengthsAndLeavesCloseFightsToTheDice) {
    using enum BattleOutcome;
    const std::vector<std::tuple<double, double, double, BattleOutcome>> cases{
        {150, 100, 0.0, Won},                              // half as strong again wins, whatever the dice
        {100, 150, 0.99, Lost},                            // and loses the other way round
        {100, 0, 0.5, Won},                                // nothing to fight
        {0, 100, 0.99, Lost},                              // nothing to fight with
        {0, 0, 0.5, Lost},                                 // a fleet of no ships and no flagship wins nothing
        {100, 100, 0.1, Undecided},                        // a fifth of close fights reach the round limit
        {100, 100, 0.3, Won},                              // an even fight is the dice's
        {100, 100, 0.9, Lost},      {140, 100, 0.9, Won},  // the stronger side wins most close fights
        {100, 140, 0.3, Lost},
    };
    for (const auto& [attacker, defender, roll, expected] : cases)
        EXPECT_EQ(battleOutcome(attacker, defender, roll), expected)
            << attacker << " " << defender << " " << roll;
}

TEST(SandboxBattleRounds, TheBeatenSideLosesAllAndTheReportSaysSo) {
    using enum BattleOutcome;
    for (const auto outcome : {Won, Lost, Undecided}) {
        Side fleet{.stacks = {{"Raptor", 7, 40, 10}}};
        Side raiders{.stacks = {{"Raider 1", 9, 30, 10}, {"Raider 2", 10, 12, 10}}};
        const std::string text = fightRounds(fleet, {"Vega"}, raiders, {"Raiders"}, outcome);
        EXPECT_NE(text.find("Raptor="), std::string::npos) << text;
        EXPECT_EQ(fleet.ships() == 0, outcome == Lost);
        EXPECT_EQ(raiders.ships() == 0, outcome == Won);
        if (outcome == Undecided) {
            EXPECT_GT(fleet.ships(), 0);
            EXPECT_LT(fleet.ships(), 40);
            EXPECT_LT(raiders.ships(), 42);
        }
    }
}

class SandboxBattle : public testing::Test {
protected:
    SandboxBattle()
        : sandbox(clock, Options{.stateFile = folder.path() / "state.json", .start = Start::Veteran}) {}

    void pass(Long millis) {
        clock.advance(static_cast<double>(millis) / kSecond);
        sandbox.game().update();
    }
    [[nodiscard]] WireArmy& fleet() { return player.state<ArmiesState>().armies.at(0); }
    [[nodiscard]] QueueSlot* marchOf(Long armyId) {
        return findBy(
            player.state<Queues>().slots,
            [&](const QueueSlot& slot) {
                return slot.type == QueueType::March && slot.running &&
                       slot.details<MarchDetails>().armyId == armyId;
            },
            true);
    }
    /// Sends the first fleet to the star and waits for the battle there.
    MarchDetails raid(int galaxyId, int posZ) {
        client.send(CG_GOBATTLE, {fleet().id, starIdAt(galaxyId, posZ), "{}"});
        EXPECT_EQ(client.last(GC_COMMON_RESULT_MSG).result, "1");
        pass(marchOf(fleet().id)->endtime - player.now() + kSecond);
        QueueSlot* home = marchOf(fleet().id);
        EXPECT_NE(home, nullptr);
        return home ? home->details<MarchDetails>() : MarchDetails{};
    }
    [[nodiscard]] Long ships() { return fleetSide(player, fleet()).ships(); }
    [[nodiscard]] int unreadCount() {
        return static_cast<int>(std::ranges::count(player.state<MailState>().mails, 0, &WireMail::isRead));
    }

    log::Capture logged;
    VirtualClock clock;
    test::TempDir folder;
    Sandbox sandbox;
    SandboxClient client{sandbox};
    Player& player = client.enterGame();
};

TEST_F(SandboxBattle, ARaidFightsTheGroupTakesLossesAndBringsItsLootHomeWithAReport) {
    const Long before = ships();
    const MarchDetails home = raid(kHomeGalaxy, 2);
    EXPECT_EQ(home.armyStatus, "RETURN");
    ASSERT_FALSE(home.reportKey.empty());
    const auto report = sandbox.get("/report/" + home.reportKey);
    ASSERT_TRUE(report.has_value());
    EXPECT_NE(report->find(player.identity.roleName), std::string::npos);
    EXPECT_LT(ships(), before);

    const auto star = findStar(player, starIdAt(kHomeGalaxy, 2));
    ASSERT_TRUE(star.has_value());
    // The veteran's first fleet outguns the easiest group by far: it wins, losing a ship of each stack.
    EXPECT_EQ(ships(), before - static_cast<Long>(fleetSide(player, fleet()).stacks.size()));
    EXPECT_NE(star->param.find("\"0;0;1\""), std::string::npos) << star->param;
    EXPECT_FALSE(home.cargo.items.empty());
    // The mail says the same as the report: a win against the group, whose loot is the report's rewards.
    const WireMail& mail = player.state<MailState>().mails.front();
    EXPECT_EQ(mail.mailBeanId, 18);
    EXPECT_TRUE(mail.title.starts_with("Scrap Raiders,50,15,")) << mail.title;
    EXPECT_EQ(mail.context, battleMailText(1, 1, false, home.reportKey));
    EXPECT_EQ(client.last(GC_NEWMAILTIPS).newMailNum, unreadCount());
    for (const auto& item : home.cargo.items)
        EXPECT_NE(report->find(fmt::format("13,{},{}", item.itemId, item.num)), std::string::npos) << *report;
    const Goods cargo = home.cargo;
    const auto held = [&] {
        int total = 0;
        for (const auto& item : cargo.items)
            total += player.state<Wallet>().countOf(item.itemId);
        return total;
    };
    const int beforeLanding = held();
    pass(marchOf(fleet().id)->endtime - player.now() + kSecond);
    EXPECT_EQ(fleet().flag, toInt(ArmyStateType::Free));
    int brought = 0;
    for (const auto& item : cargo.items)
        brought += item.num;
    EXPECT_EQ(held(), beforeLanding + brought);
}

TEST_F(SandboxBattle, AFleetOfNoShipsLosesAndABossKeepsWhatItHasLeft) {
    std::vector<FleetStack> none;
    for (const auto& stack : fleetSide(player, fleet()).stacks)
        none.push_back({std::to_string(stack.templateId), 0});
    keepShips(player, fleet(), none);
    ASSERT_EQ(ships(), 0);
    const MarchDetails home = raid(kHomeGalaxy, 13);
    EXPECT_TRUE(home.cargo.items.empty());
    EXPECT_FALSE(home.reportKey.empty());
    const auto star = findStar(player, starIdAt(kHomeGalaxy, 13));
    ASSERT_TRUE(star.has_value());
    EXPECT_EQ(star->starType, toInt(StarType::Monster));
    EXPECT_GT(remainingShips(changeOf(player, starIdAt(kHomeGalaxy, 13)).bossArmy), 0);
}

}  // namespace
}  // namespace qf::sandbox
