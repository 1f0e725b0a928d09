/*
 * Checks that building levels and buffs limit or change what the sandbox's handlers do: berths for
 * flagships, room for designs, help from allies, repairs, plunder and scouting. A test first makes
 * sure that the effect is there, then alters the city or adds a buff directly in the player's
 * state, and repeats the request or calculation. The handlers are expected to read buildings and
 * buffs anew each time, so no message is needed to announce such a change.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "script/base/enum/Enum_Build.h"
#include "script/base/util/StringUtil.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/Queue.h"
#include "script/network/client2server/Ship.h"
#include "script/rules/ship/Replacement.h"
#include "script/rules/world/ScoutCover.h"
#include "tests/support/VeteranSandbox.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Buff.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/Scouting.h"
#include "tools/sandbox/handlers/Ship.h"
#include "tools/sandbox/handlers/World.h"

namespace qf::sandbox {
namespace {

/// What the city's buildings and the player's buffs promise, kept where the server makes the figure.
class SandboxCityEffects : public test::VeteranSandbox {
protected:
    [[nodiscard]] std::string result() const { return client.last(GC_COMMON_RESULT_MSG).result; }
    // Changes every building of the kind at once, and nothing at all if the city has none.
    void setLevel(BuildingType kind, int level) {
        for (WireBuilding& building : player.state<BuildingsState>().buildings)
            if (building.buildingId == toInt(kind)) building.level = level;
    }
    // Removes the buildings without a demolition order, so neither its queue nor its refusals come
    // into play.
    void pullDown(BuildingType kind) {
        std::erase_if(player.state<BuildingsState>().buildings,
                      [&](const WireBuilding& building) { return building.buildingId == toInt(kind); });
    }
};

TEST_F(SandboxCityEffects, ACommissionBringsItsFlagshipOnlyToAFreeBerthOfTheCommandCentre) {
    constexpr int kCommission = 401093;
    const auto flagships = [&] { return static_cast<int>(player.state<HeroesState>().heroes.size()); };
    // Fixes the number of flagships at 3, so the centre needs level 5, whose 4 berths leave one
    // free.
    player.state<HeroesState>().heroes.resize(3);
    const int before = flagships();
    // A centre of level n has n - 1 berths: one is left free.
    setLevel(BuildingType::CommandCenter, before + 2);
    const int held = player.state<Wallet>().countOf(kCommission);
    // Three commissions are enough for every request below, so a refusal cannot come from a lack
    // of items.
    grant(player, {.items = {{kCommission, 3}}});
    const int templateId = player.sheets.item_Item_Use.getEffectValue1A<int>(kCommission);

    // An order is taken whole or not at all: one of the two would fit, yet neither is used.
    client.send(CG_USE_ITEM, {.itemId = kCommission, .num = 2});
    EXPECT_EQ(client.last(GC_USE_ITEM).result, 7) << "two do not fit";
    client.send(CG_USE_ITEM, {.itemId = kCommission, .num = 1});
    EXPECT_EQ(client.last(GC_USE_ITEM).result, 1);
    ASSERT_EQ(flagships(), before + 1);
    EXPECT_EQ(player.state<HeroesState>().heroes.back().heroTemplateId, templateId);
    EXPECT_EQ(client.last(GC_HERO_UPDATE).heroTemplateId, templateId);
    client.send(CG_USE_ITEM, {.itemId = kCommission, .num = 1});
    EXPECT_EQ(client.last(GC_USE_ITEM).result, 7) << "the berths are full";
    EXPECT_EQ(flagships(), before + 1);
    // Three were granted and one was used. The two refused requests cost nothing.
    EXPECT_EQ(player.state<Wallet>().countOf(kCommission), held + 2);
}

TEST_F(SandboxCityEffects, ANewDesignNeedsRoomOnTheDesignBureausFiles) {
    // A reference, so the counts below see designs that the requests add.
    const auto& designs = player.state<ShipsState>().designs;
    const auto drawn =
        std::ranges::count(designs, toInt(DesignKind::Drawn), &WireSoldierTemplate::templateType);
    // Keeps the level set below at 1 or more.
    ASSERT_GE(drawn, 3);
    const WireSoldierTemplate& own =
        *findBy(designs, &WireSoldierTemplate::templateType, toInt(DesignKind::Drawn));
    // An id of 0 asks for a new design. It borrows the hull and parts of an existing one, so only
    // the lack of room can refuse it.
    const ModifySoldierTemplateMessage fresh{.id = 0, .shipType = own.shipType, .parts = own.parts};
    // The bureau keeps three designs at its first level, and one more a level.
    setLevel(BuildingType::ShipDesign, static_cast<int>(drawn) - 2);
    client.send(CG_MODIFY_SOLDIER_TEMPLATE, fresh);
    EXPECT_EQ(result(), "5");
    EXPECT_EQ(std::ranges::count(designs, toInt(DesignKind::Drawn), &WireSoldierTemplate::templateType),
              drawn);
    // A drawn design may still change.
    client.send(CG_MODIFY_SOLDIER_TEMPLATE, {.id = own.id, .shipType = own.shipType, .parts = own.parts});
    EXPECT_EQ(result(), "0");
    setLevel(BuildingType::ShipDesign, static_cast<int>(drawn) - 1);
    client.send(CG_MODIFY_SOLDIER_TEMPLATE, fresh);
    EXPECT_EQ(result(), "0");
}

TEST_F(SandboxCityEffects, AlliesHelpAJobOnlyThroughTheEmbassy) {
    // The predicate is compared with true, which picks the first building job that is running.
    QueueSlot* job = findBy(
        player.state<Queues>().slots,
        [](const QueueSlot& slot) { return slot.type == QueueType::Build && slot.running; }, true);
    ASSERT_NE(job, nullptr);
    const auto helpedAfterAsking = [&] {
        // Clears the mark of the earlier request, so the same job can be put to the allies again.
        job->helpAsked = false;
        client.send(CG_REQUEST_HELP_QUEUE, {job->id});
        // Help does not come with the answer but as time passes.
        pass(kMinute);
        // Counts the help that followed this request alone; otherwise the second call could not
        // give 0 after the first gave some.
        return static_cast<int>(client.received(GC_RE_HELP_QUEUE).size());
    };
    // Read while the embassy stands, as the cap for the first round of help.
    const double helps = buildingEffect(player, kAllianceHelps);
    ASSERT_GT(helps, 0);
    const int helped = helpedAfterAsking();
    EXPECT_GT(helped, 0);
    EXPECT_LE(helped, helps);

    pullDown(BuildingType::Embassy);
    EXPECT_EQ(helpedAfterAsking(), 0);
}

TEST_F(SandboxCityEffects, ARepairHoldsNoMoreShipsThanTheDocksHaveBerths) {
    client.send(CG_GETREPAIRSHIP, {});
    // A copy, which still has the old number when the list is asked for again below.
    const auto damaged = client.last(GC_GETREPAIRSHIP).shipList;
    ASSERT_FALSE(damaged.empty());
    // Ids and numbers travel as two parallel lists in which each entry ends with a comma. This
    // order names the first damaged stack in full.
    const RepairShipMessage order{
        .id = fmt::format("{},", damaged[0].id), .num = fmt::format("{},", damaged[0].num), .repairType = 1};
    pullDown(BuildingType::RepairDock);
    client.send(CG_REPAIRSHIP, order);
    EXPECT_EQ(result(), "6");
    client.send(CG_GETREPAIRSHIP, {});
    EXPECT_EQ(client.last(GC_GETREPAIRSHIP).shipList.at(0).num, damaged[0].num) << "nothing taken";
}

TEST_F(SandboxCityEffects, TheVaultHidesItsShareFromRaidersBesidesWhatTheCommandCentreProtects) {
    // Both figures must be read before the vault goes. Their difference shows that its share is
    // added to the other protection, rounded down to a whole number.
    const Long kept = keptFromRaiders(player);
    const double hidden = buildingEffect(player, kHiddenFromRaiders);
    ASSERT_GT(hidden, 0);
    pullDown(BuildingType::CovertStore);
    // The limit of 1'000'000 is far above the 90'000 held, so only the protected amount reduces
    // the loot. If 50'000 were protected, 40'000 would be taken.
    EXPECT_EQ(kept - keptFromRaiders(player), floorToInt64(hidden));
    const Goods taken =
        plunder({.held = {{4, 90'000}}, .protectedAmount = keptFromRaiders(player)}, 1'000'000);
    EXPECT_EQ(taken.resourceA, 90'000 - keptFromRaiders(player));
}

TEST_F(SandboxCityEffects, EnemyScoutsFindNothingUnderAJammerAndTwiceTheShipsUnderADecoy) {
    const auto& city = player.state<CityState>();
    const auto star = findStar(player, starIdAt(city.galaxyId, city.posZ));
    ASSERT_TRUE(star.has_value());
    const ScoutedBase plain = scoutedBase(player, *star);
    ASSERT_FALSE(plain.fleets.empty());
    // The tenth field of a report holds the ship counts, separated by bars.
    const auto counts = [](const std::string& report) { return StringUtil::split(report, ',').at(9); };
    // Written before any buff is added, as the measure for the decoy.
    const std::string seen = scoutReportText(plain, kRadarSeesCaptains);

    extendBuff(player, toInt(kDecoySignals), 1, kDay);
    const std::string decoyed = scoutReportText(scoutedBase(player, *star), kRadarSeesCaptains);
    const auto plainCounts = StringUtil::split(counts(seen), '|');
    const auto doubled = StringUtil::split(counts(decoyed), '|');
    // Both lists are walked with one index, so their lengths have to agree first.
    ASSERT_EQ(doubled.size(), plainCounts.size());
    for (std::size_t i = 0; i < doubled.size(); ++i)
        EXPECT_EQ(std::stoll(doubled[i]), 2 * std::stoll(plainCounts[i])) << decoyed;

    // The decoy is still running, so this also shows that jamming wins over it: the report equals
    // that of an empty base seen without radar.
    extendBuff(player, toInt(kScoutJamming), 1, kDay);
    EXPECT_EQ(scoutReportText(scoutedBase(player, *star), kRadarSeesCaptains), scoutReportText({}, 0));
    // Another's base is as it was.
    const auto other = findStar(player, starIdAt(kHomeGalaxy, 16));
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(scoutedBase(player, *other).jamming, 0);
}

}  // namespace
}  // namespace qf::sandbox
