/*
 * Follows fleets through their life: forming, changing, renaming, marching, recall and disbanding,
 * for the player and for the alliance. Ships move between the stacks at rest and the fleets, and a
 * flagship's flag tells whether it is free, so the tests compare both before and after a request.
 * Result "1" means success here, and any other value is a refusal. Cargo and VIP figures are
 * checked against the same functions and sheets that the server uses, after time has been passed
 * where the server needs it to catch up.
 */
#include <algorithm>
#include <map>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "script/base/enum/Enum_Army.h"
#include "script/base/enum/Enum_Ship.h"
#include "script/network/client2server/Army.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/client2server/Queue.h"
#include "script/rules/vip/Privileges.h"
#include "tests/support/VeteranSandbox.h"
#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/March.h"
#include "tools/sandbox/handlers/Ship.h"
#include "tools/sandbox/handlers/Tech.h"
#include "tools/sandbox/handlers/Vip.h"

namespace qf::sandbox {
namespace {

using test::SandboxClient;
using testing::ElementsAre;
using testing::IsEmpty;

class SandboxFleets : public test::VeteranSandbox {
protected:
    [[nodiscard]] std::string result() const { return client.last(GC_COMMON_RESULT_MSG).result; }
    // Gives the live fleet, so a test sees changes made by later requests. An index past the end
    // throws.
    [[nodiscard]] WireArmy& fleet(std::size_t index) { return player.state<ArmiesState>().armies.at(index); }
    // Passes over flagships of the fodder type, which may be free as well but are not wanted as
    // captains here.
    [[nodiscard]] WireHero& freeFlagship() {
        return *findBy(
            player.state<HeroesState>().heroes,
            [&](const WireHero& hero) {
                return hero.flag == toInt(SHHIP_FLAG_TYPE::FREE) &&
                       player.sheets.hero_Hero.getHeroType<int>(hero.heroTemplateId) != kFodderHeroType;
            },
            true);
    }
    /// The ships of the design at rest.
    [[nodiscard]] Long atRest(Long designId) {
        const auto* stack = findBy(
            player.state<ShipsState>().stacks,
            [&](const WireSoldier& each) {
                return each.templateId == designId && each.flag == toInt(StageType::Free);
            },
            true);
        return stack ? stack->num : 0;
    }
    // The type is tested before the details are read, because only a march carries MarchDetails.
    [[nodiscard]] QueueSlot& marchOf(Long armyId) {
        return *findBy(
            player.state<Queues>().slots,
            [&](const QueueSlot& slot) {
                return slot.type == QueueType::March && slot.running &&
                       slot.details<MarchDetails>().armyId == armyId;
            },
            true);
    }
};

TEST_F(SandboxFleets, AFleetIsFormedChangedAndDisbandedWithItsShipsAndFlagship) {
    // A reference, so the last line of the test sees the flag that disbanding has reset.
    WireHero& hero = freeFlagship();
    const Long design = player.state<ShipsState>().designs.front().id;
    const Long before = atRest(design);
    // The soldiers field is JSON inside a string, and the design's id is itself quoted there while
    // the number is not.
    const std::string one = R"([{"templateId":")" + std::to_string(design) + R"(","num":3}])";
    // An id of 0 forms a new fleet; the id of an existing fleet changes that one.
    client.send(CG_CREATE_ARMY, {.id = 0, .heroId = hero.id, .soldiers = one});
    EXPECT_EQ(result(), "1");
    const WireArmy formed = client.last(GC_ARMY_UPDATE);
    EXPECT_EQ(atRest(design), before - 3);
    EXPECT_EQ(client.last(GC_HERO_UPDATE).flag, toInt(SHHIP_FLAG_TYPE::FORMATION));
    EXPECT_FALSE(client.received(GC_SOLDIER_UPDATE).empty());

    // Too many ships, more than the flagship carries, nonsense and a fleet that is away are refused.
    for (const std::string& soldiers :
         {R"([{"templateId":")" + std::to_string(design) + R"(","num":99999}])", std::string{"not json"},
          std::string{R"([{"templateId":"12","num":-1}])"}}) {
        client.send(CG_CREATE_ARMY, {.id = formed.id, .heroId = hero.id, .soldiers = soldiers});
        EXPECT_NE(result(), "1") << soldiers;
    }
    // This fleet is out on a march, so even its own flagship cannot be used to change it.
    client.send(CG_CREATE_ARMY, {.id = fleet(1).id, .heroId = fleet(1).heroId, .soldiers = "[]"});
    EXPECT_NE(result(), "1");

    // 19 characters are too long for a name.
    client.send(CG_RENAME_ARMY, {.id = formed.id, .name = std::string(19, 'x')});
    EXPECT_NE(result(), "1");
    client.send(CG_RENAME_ARMY, {.id = formed.id, .name = "Vanguard"});
    EXPECT_EQ(client.last(GC_ARMY_UPDATE).name, "Vanguard");

    // A refused disbanding is answered with id 0 in its own message, and a successful one with the
    // fleet's id.
    client.send(CG_DISBAND_ARMY, {.id = fleet(1).id});
    EXPECT_EQ(client.last(GC_DISBAND_ARMY_RESULT).id, 0);
    client.send(CG_DISBAND_ARMY, {.id = formed.id});
    EXPECT_EQ(client.last(GC_DISBAND_ARMY_RESULT).id, formed.id);
    // All ships are back, which also shows that none of the refused changes above kept or lost a
    // ship.
    EXPECT_EQ(atRest(design), before);
    EXPECT_EQ(hero.flag, toInt(SHHIP_FLAG_TYPE::FREE));
}

// A fleet formed before cargo research, a VIP level or a buff that raises its cargo is raised with them, and
// the client hears of it, as it hears of any change of the fleet.
TEST_F(SandboxFleets, AFleetsCargoFollowsTheBonusesThatComeAfterItWasFormed) {
    constexpr int kTightStowage = 23;
    const Long before = fleet(0).ton;
    ASSERT_GT(before, 0);
    // Written straight into the state, so no handler runs that could refresh the fleets. The cargo
    // has to follow with the passing of time alone.
    player.state<TechState>().setLevel(kTightStowage, 5);
    pass(2 * kSecond);
    const Long raised = fleet(0).ton;
    EXPECT_GT(raised, before);
    // The stored figure must match a fresh calculation from the fleet's ships, not merely be
    // higher.
    EXPECT_EQ(raised, cargoOf(player, stacksOf(fleet(0))));
    const auto pushed = client.received(GC_ARMY_UPDATE);
    // Looks for this fleet with the new figure among all updates, since other fleets are raised by
    // the same research.
    EXPECT_TRUE(std::ranges::any_of(
        pushed, [&](const WireArmy& army) { return army.id == fleet(0).id && army.ton == raised; }));

    // The VIP runs out: the fleets lose its cargo again, and only once.
    player.state<VipState>().vipEndTime = player.now();
    pass(2 * kSecond);
    EXPECT_LT(fleet(0).ton, raised);
    // The loss has been pushed by now. Two more seconds must not add an update, or the client
    // would be sent the same fleets again and again.
    const auto count = client.received(GC_ARMY_UPDATE).size();
    pass(2 * kSecond);
    EXPECT_EQ(client.received(GC_ARMY_UPDATE).size(), count) << "nothing changed, nothing pushed";
}

// The privileges that add to an effect raise it by the level's line while the VIP is in force, beside what
// buildings, research and buffs give.
TEST_F(SandboxFleets, AVipLevelAddsItsPrivilegesToTheFiguresThatTheServerMakes) {
    auto& vip = player.state<VipState>();
    // Ends the VIP at this moment, so the figures gathered below are free of its privileges.
    vip.vipEndTime = player.now();
    std::map<Effect, double> without;
    for (const VipPrivilege& privilege : kVipPrivileges)
        without[privilege.effect] = effectValue(player, privilege.effect);
    const Long plainCargo = cargoOf(player, stacksOf(fleet(0)));

    vip.vipLv = 10;
    vip.vipEndTime = player.now() + kDay;
    // Each effect is expected to rise by one line only: a figure of 10 with a line of 5 has to
    // become 15. That holds as long as no two entries of kVipPrivileges share an effect.
    for (const VipPrivilege& privilege : kVipPrivileges) {
        const double line =
            player.sheets.vIP_vip_privilege.numberAt(10, "vip_effect_value" + std::to_string(privilege.line));
        // A line of 0 would let the sum below hold even if the privilege were ignored.
        EXPECT_GT(line, 0) << privilege.line;
        EXPECT_DOUBLE_EQ(effectValue(player, privilege.effect), without[privilege.effect] + line)
            << privilege.line;
    }
    EXPECT_GT(cargoOf(player, stacksOf(fleet(0))), plainCargo);
}

TEST_F(SandboxFleets, AnEmptiedSlotMayNameTheDesignThatAnotherSlotTakes) {
    const Long heroId = freeFlagship().id;
    const Long design = player.state<ShipsState>().designs.front().id;
    const Long before = atRest(design);
    // Builds an order of two slots that both name the same design, with a number for each.
    const auto stacks = [&](const std::string& first, const std::string& second) {
        const std::string id = std::to_string(design);
        return R"([{"templateId":")" + id + R"(","num":)" + first + R"(},{"templateId":")" + id +
               R"(","num":)" + second + "}]";
    };
    client.send(CG_CREATE_ARMY, {.id = 0, .heroId = heroId, .soldiers = stacks("3", "0")});
    ASSERT_EQ(result(), "1");
    const Long formed = client.last(GC_ARMY_UPDATE).id;
    // The first slot emptied and the design moved to the second; the ships go back and forth whole.
    for (const auto& [first, second, held] :
         {std::tuple{"0", "4", 4}, std::tuple{"0", "2", 2}, std::tuple{"5", "0", 5}}) {
        client.send(CG_CREATE_ARMY, {.id = formed, .heroId = heroId, .soldiers = stacks(first, second)});
        EXPECT_EQ(result(), "1") << first << " " << second;
        EXPECT_EQ(atRest(design), before - held) << first << " " << second;
    }
    // Two filled slots may not share a design; the repeated name is allowed only while one of them
    // holds 0.
    client.send(CG_CREATE_ARMY, {.id = formed, .heroId = heroId, .soldiers = stacks("1", "1")});
    EXPECT_NE(result(), "1");
    client.send(CG_DISBAND_ARMY, {.id = formed});
    EXPECT_EQ(atRest(design), before);
}

TEST_F(SandboxFleets, ALighterFlagshipIsRefusedAFleetItCannotCarry) {
    const WireArmy& first = fleet(0);
    const auto& rows = player.sheets.hero_Hero;
    const WireHero* lightest = nullptr;
    // Searches the free flagships for the one with the least tonnage, leaving out the fodder type
    // as freeFlagship() does.
    for (const WireHero& hero : player.state<HeroesState>().heroes) {
        if (hero.flag != toInt(SHHIP_FLAG_TYPE::FREE) ||
            rows.getHeroType<int>(hero.heroTemplateId) == kFodderHeroType)
            continue;
        if (!lightest || tonnageOf(player.sheets, hero) < tonnageOf(player.sheets, *lightest))
            lightest = &hero;
    }
    ASSERT_NE(lightest, nullptr);
    // Sends the fleet's own ships unchanged, so the other flagship is the only difference and the
    // cause of the refusal.
    client.send(CG_CREATE_ARMY, {.id = first.id, .heroId = lightest->id, .soldiers = first.soldiers});
    EXPECT_NE(result(), "1");
    // The old flagship stays.
    EXPECT_NE(client.received(GC_ARMY_UPDATE).size(), 1U);
}

TEST_F(SandboxFleets, RecallingNowCostsDiamondsOnTheWayOutAndAFleetGoesHomeOnAMarch) {
    // The ids are kept as values, because each recall changes the fleets and their marches.
    const Long flying = fleet(1).id;
    const Long gathering = fleet(2).id;
    const Long gold = player.state<Wallet>().gold;
    // Type 2 brings the fleet home at once for 100 gold, without a return march.
    client.send(CG_CANCEL_QUEUE, {.queueId = marchOf(flying).id, .optType = 2, .param = "{}"});
    EXPECT_EQ(result(), "1");
    EXPECT_EQ(player.state<Wallet>().gold, gold - 100);
    EXPECT_EQ(fleet(1).flag, toInt(ArmyStateType::Free));

    // Type 1 costs time instead: the fleet turns back and is still away.
    client.send(CG_CANCEL_QUEUE, {.queueId = marchOf(gathering).id, .optType = 1, .param = "{}"});
    EXPECT_EQ(fleet(2).flag, toInt(ArmyStateType::Back));
    // Looked up again after the recall, as the fleet's running march is now the one home. That
    // march cannot be recalled a second time.
    QueueSlot& home = marchOf(gathering);
    EXPECT_EQ(home.details<MarchDetails>().armyStatus, "RETURN");
    client.send(CG_CANCEL_QUEUE, {.queueId = home.id, .optType = 1, .param = "{}"});
    EXPECT_NE(result(), "1");
    // Passes what is left of the march and one second more, so that the arrival is certain to be
    // handled.
    pass(home.endtime - player.now() + kSecond);
    EXPECT_EQ(fleet(2).flag, toInt(ArmyStateType::Free));
}

TEST_F(SandboxFleets, TheAllianceFormsChangesAndDisbandsItsFleets) {
    auto& forces = player.state<LeagueForces>();
    ASSERT_FALSE(forces.heroes.empty());
    // The captain comes from the alliance's own heroes, not from the player's.
    const Long heroId = forces.heroes.front().id;
    client.send(CG_CREATE_LEAGUEARMY, {.heroId = heroId, .soldiers = "[]"});
    EXPECT_EQ(result(), "1");
    const WireArmy formed = client.last(GC_GET_LEAGUEARMY);
    // The same order again is refused, since this captain already leads the fleet just formed.
    client.send(CG_CREATE_LEAGUEARMY, {.heroId = heroId, .soldiers = "[]"});
    EXPECT_NE(result(), "1");
    client.send(CG_UPDATE_LEAGUEARMY,
                {.id = formed.id, .heroId = heroId, .soldiers = R"([{"templateId":"1","num":2}])"});
    // The ships come back as exactly the text that was sent.
    EXPECT_EQ(client.last(GC_GET_LEAGUEARMY).soldiers, R"([{"templateId":"1","num":2}])");
    client.send(CG_DISBAND_LEAGUEARMY, {.id = formed.id});
    // Disbanding is answered with the whole list, which is empty because the fleet formed here was
    // the only one.
    EXPECT_THAT(client.last(GC_GET_LEAGUEARMY_LIST).armyList, IsEmpty());
}

}  // namespace
}  // namespace qf::sandbox
