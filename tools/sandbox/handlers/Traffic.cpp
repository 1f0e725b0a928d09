// Other players' fleets: they shuttle by the clock, and now and then one flies at the veteran's home.

#include <fmt/format.h>

#include "script/base/enum/Enum_Army.h"
#include "script/base/enum/Enum_Build.h"
#include "script/base/enum/Enum_Ship.h"
#include "script/network/client2server/World.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/MailRecord.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Realm.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/Battle.h"
#include "tools/sandbox/handlers/Buff.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/Mail.h"
#include "tools/sandbox/handlers/Scouting.h"
#include "tools/sandbox/handlers/Ship.h"
#include "tools/sandbox/handlers/Tech.h"
#include "tools/sandbox/handlers/World.h"

namespace qf::sandbox {
namespace {

// Sent to the client as the status of a route. The ends of a route are not swapped on the way
// back, so this value alone tells the direction.
enum class Heading { Outward = 1, Homeward = 3 };

constexpr int kShuttlesInAGalaxy = 2;
constexpr Long kShortestLeg = 3 * kMinute;
constexpr Long kLongestLeg = 8 * kMinute;

// The peace before a raid when the realm names no minutes of its own. The flight comes on top of
// it and is the time during which the raid can be seen coming.
constexpr Long kPeaceBeforeRaid = 20 * kMinute;
constexpr Long kRaidFlight = 10 * kMinute;

/// An end of a route. The alliance is read from the star's `param`.
struct Port {
    int galaxyId{};
    int posZ{};
    Long leagueId{};
    // Only the alliance is read from the star's text; portOf fills in the position from the star
    // itself.
    WIRE_FIELDS(leagueId)
};

/// Raids land only when the sandbox is told to let them; otherwise, when a raid's time is up, peace returns
/// until the next one sets out.
struct RaidState {
    static constexpr auto kKey = "raid";
    /// 0 for a player who is left in peace.
    Long arrival{};
    // What the client was last told, so that renewRaid speaks up only when it changes.
    bool underWay{};
    WIRE_FIELDS(arrival, underWay)

    void seedVeteran(Player& player) { planNext(player); }
    // Without minutes from the realm the raid arrives 20 + 10 = 30 minutes from now; with 5
    // minutes set it arrives in 15. `underWay` is left alone, since renewRaid compares it with the
    // new plan.
    void planNext(Player& player) {
        const Long peace =
            player.realm.raidMinutes > 0 ? player.realm.raidMinutes * kMinute : kPeaceBeforeRaid;
        arrival = player.now() + peace + kRaidFlight;
    }
};

WireStarLigature route(const Port& from, const Port& to, Long start, Long end, Heading heading) {
    const GalaxyXY origin = galaxyXYOf(from.galaxyId);
    const GalaxyXY target = galaxyXYOf(to.galaxyId);
    return {.curPosX = origin.x,
            .curPosY = origin.y,
            .curPosZ = from.posZ,
            .startTime = start,
            .endTime = end,
            .status = toInt(heading),
            .posX = target.x,
            .posY = target.y,
            .posZ = to.posZ,
            .currLeagueId = from.leagueId,
            .targetLeagueId = to.leagueId};
}

/// Where a fleet is now that flies out and back without end.
WireStarLigature shuttle(Player& player, const Port& from, const Port& to) {
    // The length of a leg comes from dice made from the starting port's position and the rest from
    // the clock, so no flight has to be stored.
    const auto dice = diceFor(from.galaxyId, from.posZ);
    const Long leg = dice->between(static_cast<int>(kShortestLeg), static_cast<int>(kLongestLeg));
    // With a leg of 4 minutes, minute 10 on the clock gives 2 legs flown: this one lasts from
    // minute 8 to 12 and, 2 being even, leads outward.
    const Long legsFlown = player.now() / leg;
    return route(from, to, legsFlown * leg, (legsFlown + 1) * leg,
                 legsFlown % 2 == 0 ? Heading::Outward : Heading::Homeward);
}

Port portOf(const Neighbour& neighbour) {
    return {neighbour.galaxyId, neighbour.posZ, neighbour.allianceId};
}

Port portOf(const WireStar& star) {
    // A text that cannot be read gives a port without an alliance instead of failing.
    Port port = wire::fromJson<Port>(star.param).value_or(Port{});
    port.galaxyId = star.galaxyId;
    port.posZ = star.posZ;
    return port;
}

Port homePort(Player& player) {
    const auto& city = player.state<CityState>();
    return {city.galaxyId, city.posZ, player.state<LeagueState>().info.leagueId};
}

/// The galaxy's innermost cities hunt its monsters.
std::vector<WireStarLigature> hunts(Player& player, int galaxyId) {
    auto stars = starsOf(player, galaxyId);
    // Picked out first, because the erasure below leaves nothing but cities in `stars`.
    const auto monsters = selectBy(stars, &WireStar::starType, toInt(StarType::Monster));
    const Port home = homePort(player);
    std::erase_if(stars, [&](const WireStar& star) {
        // A planet counts as a city only if its `param` is filled. The player's own city is left
        // out, as its fleets are not simulated here.
        const bool isCity = star.starType == toInt(StarType::Earth) && !star.param.empty();
        return !isCity || star.starId == starIdAt(home.galaxyId, home.posZ);
    });

    std::vector<WireStarLigature> routes;
    // The first city flies to the first monster, the second to the second. The shortest of the
    // three limits wins, so five cities and one monster make one route.
    for (std::size_t i = 0; i < std::min({stars.size(), monsters.size(), std::size_t{kShuttlesInAGalaxy}});
         ++i) {
        routes.push_back(shuttle(player, portOf(stars[i]), portOf(monsters[i])));
    }
    return routes;
}

// Every galaxy shows its hunts; only the player's home galaxy adds the allies' shuttle and the
// raid.
GetStarLigatureListBackMessage routesIn(Player& player, const GetStarLigatureListMessage& request) {
    auto routes = hunts(player, request.galaxyId);
    const Port home = homePort(player);
    if (request.galaxyId == home.galaxyId) {
        // Two allies reinforce each other across the galaxy's edge.
        routes.push_back(shuttle(player, portOf(kNeighbours[2]), portOf(kNeighbours[1])));
        if (const auto& raid = player.state<RaidState>(); raid.underWay) {
            // The start is reckoned back from the arrival, so the route spans exactly the time in
            // which renewRaid calls the raid under way.
            routes.push_back(
                route(portOf(kRaider), home, raid.arrival - kRaidFlight, raid.arrival, Heading::Outward));
        }
    }
    // route leaves this field unset. It names the galaxy being looked at, even for a fleet that
    // comes from another one.
    for (WireStarLigature& each : routes)
        each.galaxyId = request.galaxyId;
    return {routes};
}

// Serves as the answer to a request and as the push from renewRaid. With no raid under way it is
// empty, which is how the client learns that one is over.
GetBattleInfoBackMessage attacks(Player& player) {
    const auto& raid = player.state<RaidState>();
    if (!raid.underWay) return {};
    const Port home = homePort(player);
    return {{{.ackRoleId = kRaider.roleId,
              .ackImg = std::string{kRaider.img},
              .ackName = std::string{kRaider.name},
              .ackLeagueShort = std::string{kRaider.alliance()->tag},
              .ackGalaxyId = kRaider.galaxyId,
              .ackPosZ = kRaider.posZ,
              .defGalaxyId = home.galaxyId,
              .defPosZ = home.posZ,
              .queueEndTime = raid.arrival,
              .armyName = "Cinder Wing"}}};
}

// A raid that lands: the warning when it sets out, the battle at the base, and the defence report.

/// The raider sends the first of the fleets that scouts would find at its base.
std::optional<ScoutedFleet> raidingFleet(Player& player) {
    // Looked up anew for the warning and for the landing. If the raider's star or its fleets are
    // not found, both are dropped without a word.
    const auto star = findStar(player, starIdAt(kRaider.galaxyId, kRaider.posZ));
    if (!star) return std::nullopt;
    const ScoutedBase base = scoutedBase(player, *star);
    if (base.fleets.empty()) return std::nullopt;
    return base.fleets.front();
}

/// The listening post's warning: who comes, when, and with what.
void warnOfRaid(Player& player, Long arrival) {
    const auto fleet = raidingFleet(player);
    if (!fleet) return;
    const GalaxyXY from = galaxyXYOf(kRaider.galaxyId);
    std::string ids;
    std::string counts;
    Long ships = 0;
    // Builds two lists that match by position: 10 ships of design 5 and 20 of design 9 give "5|9"
    // and "10|20", with 30 ships in all.
    for (const auto& [design, count] : fleet->ships) {
        ids += fmt::format("{}{}", ids.empty() ? "" : "|", design);
        counts += fmt::format("{}{}", counts.empty() ? "" : "|", count);
        ships += count;
    }
    // The fields are read by position. The lists of designs and counts contain bars themselves, so
    // commas part them from their neighbours.
    deliverReport(player, toInt(MailTemplate::AttackWarning), "",
                  fmt::format("{}|{}|{}|{},{},1,{},{},{},{},{}", kRaider.alliance()->tag, kRaider.name,
                              from.x, from.y, arrival, ships, fleet->flagship, ids, counts, fleet->skill));
}

// The side is the whole guard merged for the battle; the ids remember which fleets took part, so
// that the losses can be shared out afterwards.
struct HomeGuard {
    Side side;
    std::vector<Long> fleets;
};

// The first hero found leads, and later ones are dropped while their ships and power still count.
// Stacks of one design merge, 10 and 5 becoming 15, and keep the armament of the first.
void join(Side& into, const Side& side) {
    if (into.hero == 0) {
        into.hero = side.hero;
        into.heroHp = side.heroHp;
    }
    into.power += side.power;
    for (const auto& stack : side.stacks) {
        if (Side::Stack* same = findBy(into.stacks, &Side::Stack::templateId, stack.templateId))
            same->num += stack.num;
        else
            into.stacks.push_back(stack);
    }
}

/// The fleets at home and the defence platforms at rest stand together.
HomeGuard homeGuard(Player& player) {
    HomeGuard guard;
    guard.side.bonus = battleBonusOf(player);
    for (const WireArmy& army : player.state<ArmiesState>().armies) {
        // Fleets that are not free do not fight, and since their ids are not kept they lose
        // nothing either.
        if (army.flag != toInt(ArmyStateType::Free)) continue;
        join(guard.side, fleetSide(player, army));
        guard.fleets.push_back(army.id);
    }
    std::vector<std::pair<Long, Long>> platforms;
    for (const WireSoldier& stack : player.state<ShipsState>().stacks) {
        if (stack.flag == toInt(StageType::Free) && stack.shipType == kPlatforms && stack.num > 0)
            platforms.emplace_back(stack.templateId, stack.num);
    }
    // Platforms come without a hero, so a fleet's hero keeps the lead when they join.
    Side towers = designsSide(player, 0, platforms);
    const double platformAttack = effectValue(player, kPlatformAttack);
    // Applied before the join: afterwards the platforms stand among the fleets' stacks, and the
    // bonus would reach those as well.
    for (Side::Stack& stack : towers.stacks) {
        for (double& damage : stack.armament)
            damage = raisedBy(damage, platformAttack);
        stack.power = raisedBy(stack.power, platformAttack);
    }
    join(guard.side, towers);
    return guard;
}

/// Each fleet and the platforms keep the share of each design that the guard as a whole kept.
void keepGuardSurvivors(Player& player, const HomeGuard& guard, const Side& before) {
    const auto kept = [&](Long design, Long num) {
        const Side::Stack* was = findBy(before.stacks, &Side::Stack::templateId, design);
        const Side::Stack* now = findBy(guard.side.stacks, &Side::Stack::templateId, design);
        // A design that is missing from either side, or had no ships, keeps its number; this also
        // avoids dividing by zero.
        if (!was || !now || was->num <= 0) return num;
        // If 20 of 30 ships of a design are left, a fleet that brought 10 keeps 10 x 20 / 30 = 6.
        // The division rounds down, so fleets of 10 and 20 keep 6 and 13, one fewer than the
        // battle left.
        return num * now->num / was->num;
    };
    for (const Long id : guard.fleets) {
        // Found again by id, and skipped if the fleet no longer exists.
        WireArmy* army = findBy(player.state<ArmiesState>().armies, &WireArmy::id, id);
        if (!army) continue;
        std::vector<FleetStack> left;
        for (const auto& stack : fleetSide(player, *army).stacks)
            left.push_back(
                {std::to_string(stack.templateId), static_cast<int>(kept(stack.templateId, stack.num))});
        keepShips(player, *army, left);
    }
    // Counted first, since a change to a stack may add one.
    std::vector<std::pair<const WireSoldierTemplate*, Long>> losses;
    for (const WireSoldier& stack : player.state<ShipsState>().stacks) {
        // Must stay the same test as in homeGuard, or platforms that never fought would share the
        // losses.
        if (stack.flag != toInt(StageType::Free) || stack.shipType != kPlatforms || stack.num <= 0) continue;
        const auto* design =
            findBy(player.state<ShipsState>().designs, &WireSoldierTemplate::id, stack.templateId);
        if (design) losses.emplace_back(design, kept(stack.templateId, stack.num) - stack.num);
    }
    // The change is what is kept less what there was, so 6 left of 10 gives -4 and takes platforms
    // away.
    for (const auto& [design, change] : losses)
        if (change != 0) addFreeShips(player, *design, change);
}

/// What the base holds, as a raider sees it, with what the command centre's level protects and what the
/// vault hides besides.
ScoutedBase ownBase(Player& player) {
    const auto& wallet = player.state<Wallet>();
    ScoutedBase base{.protectedAmount = keptFromRaiders(player)};
    // Resource types count from 1 and the array from 0, so type 1 reads the first entry; the
    // offset turns the type into the id used in mails.
    for (int resType = 1; resType <= toInt(StarResType::TypeD); ++resType)
        base.held.push_back(
            {resType + kMailResourceOffset, wallet.*kResources[static_cast<std::size_t>(resType - 1)]});
    return base;
}

Long holdsOfShips(Player& player, const ScoutedFleet& fleet) {
    double holds = 0;
    for (const auto& [design, count] : fleet.ships) {
        holds += partsTotal(player.sheets, player.sheets.ship_Parts_Ship_Templet.getParts(design), "Store") *
                 static_cast<double>(count);
    }
    // Ships whose parts store 200 each make 10,000 for 50 of them. The cap keeps the conversion
    // from double within the range of a Long.
    return static_cast<Long>(std::min(holds, 1e15));
}

/// The raider's fleet fights the guard at home. A won raid carries off what lies above the protected
/// amount, as far as its holds take it; a shield keeps it from landing at all.
void landRaid(Player& player) {
    const WireBuff* shield = findBy(player.state<BuffsState>().buffs, &WireBuff::buffId, kShieldBuff);
    // Only a shield that runs beyond this moment counts. The raid then ends with no battle, no
    // loss and no report.
    if (shield && shield->buffEndTime > player.now()) return;
    const auto fleet = raidingFleet(player);
    if (!fleet) return;
    Side raiders = designsSide(player, fleet->heroTemplate, fleet->ships);
    HomeGuard guard = homeGuard(player);
    // A copy, because fightRounds takes the ships lost out of the guard itself. The losses and
    // each fleet's share are worked out against it.
    const Side before = guard.side;
    // Seen from the raiders: Won means the base was plundered. The result is settled here from the
    // strengths and a roll, and fightRounds is given it.
    const auto outcome = battleOutcome(raiders.strength(), guard.side.strength(), player.random().fraction());
    const Goods taken =
        outcome == BattleOutcome::Won ? plunder(ownBase(player), holdsOfShips(player, *fleet)) : Goods{};
    // Takes the loot from the wallet; unless the raid is won there is nothing to take. It comes
    // before the fight is recorded, so a failed payment leaves ships and mails unchanged.
    if (!pay(player, taken)) return;
    const auto& city = player.state<CityState>();
    const GalaxyXY home = galaxyXYOf(city.galaxyId);
    const GalaxyXY from = galaxyXYOf(kRaider.galaxyId);
    // Counted now, as fightRounds lowers the raiders' numbers too.
    const Long theirs = raiders.ships();
    const std::string text =
        fightRounds(raiders, {std::string{kRaider.name}, from.x, from.y, kRaider.posZ}, guard.side,
                    {player.identity.roleName, home.x, home.y, city.posZ}, outcome, taken, kMailWeapons);
    countBattle(player, Stand::Defending, outcome, before.ships() - guard.side.ships(),
                theirs - raiders.ships());
    // Hands the merged guard's losses back to the fleets and platforms it was made of.
    keepGuardSurvivors(player, guard, before);
    // From the defender's side: 1 when the raiders lost, 2 when they won, 0 when it stayed
    // undecided.
    const int held = outcome == BattleOutcome::Lost ? 1 : outcome == BattleOutcome::Won ? 2 : 0;
    deliverReport(
        player, toInt(MailTemplate::BattleBack),
        fmt::format("{}|{},{},{},{}", kRaider.name, from.x, from.y, city.posZ, kRaider.alliance()->tag),
        battleMailText(2, held, outcome == BattleOutcome::Undecided, keepReport(player, text)));
}

// Runs on every tick and moves the raid through its cycle: peace, flight, arrival, and then the
// next plan.
void renewRaid(Player& player) {
    auto& raid = player.state<RaidState>();
    const bool lands = player.realm.raidMinutes > 0;
    // An arrival of 0 is a player without planned raids. They stay in peace unless the realm lets
    // raids land, in which case the first one is planned now.
    if (raid.arrival == 0 && !lands) return;
    if (raid.arrival == 0) raid.planNext(player);
    if (raid.arrival <= player.now()) {
        // Lands only if an earlier tick saw it under way. A raid whose whole flight passed between
        // two ticks is planned anew without a battle.
        if (lands && raid.underWay) landRaid(player);
        raid.planNext(player);
    }
    // An arrival 8 minutes ahead is within the flight of 10 and under way, one 25 minutes ahead is
    // not. A raid just planned always has its peace still to come.
    const bool underWay = raid.arrival - player.now() <= kRaidFlight;
    // Stores the new value before the push, since attacks reads it from the state, and stops here
    // when nothing has changed.
    if (std::exchange(raid.underWay, underWay) == underWay) return;
    player.push(GC_GETBATTLEINFO, attacks(player));
    // Reached once as a raid sets out, so there is one warning for each, and none for a raid that
    // will not land.
    if (underWay && lands) warnOfRaid(player, raid.arrival);
}

}  // namespace

// Without the tick the raid would never set out or land; the two requests only read its state.
void addTraffic(Features& features) {
    features.keep<RaidState>();
    features.on(CG_GET_STARLIGATURE_LIST, routesIn);
    features.on(CG_GETBATTLEINFO, attacks);
    features.onTick(renewRaid);
}

}  // namespace qf::sandbox
