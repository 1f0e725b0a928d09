/*
 * Sends fleets to stars and settles what happens when they arrive. A player's own fleet is
 * checked, charged for and put in a march slot by send; on arrival, arriveAtGoal picks a fight, a
 * stay or the way home from the star's type and holder. Fights write the report key and the loot
 * into the march, which carries them onward. Alliance fleets skip the journey: they get a post at
 * the star at once, and keep it until they are called back. Both kinds of fleet are looked up by
 * id in the player's state, and their flag tells whether they are free to go.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "script/base/enum/Enum_Army.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Hero.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/rules/world/Monsters.h"
#include "script/rules/world/Sending.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/MailRecord.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/Battle.h"
#include "tools/sandbox/handlers/Buff.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Contest.h"
#include "tools/sandbox/handlers/Exploration.h"
#include "tools/sandbox/handlers/Gathering.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/Mail.h"
#include "tools/sandbox/handlers/March.h"
#include "tools/sandbox/handlers/Mission.h"
#include "tools/sandbox/handlers/Scouting.h"
#include "tools/sandbox/handlers/Tech.h"
#include "tools/sandbox/handlers/World.h"

namespace qf::sandbox {
namespace {

// The time to gather before the player's gathering speed shortens it.
constexpr double kGatherSeconds = 30 * 60;
constexpr double kStaySeconds = 60 * 60;

// Null when no hero has the fleet's hero id, so callers must test it. The pointer leads into the
// player's state, which is how send lowers the hero's energy in place.
WireHero* flagshipOf(Player& player, const WireArmy& army) {
    return findBy(player.state<HeroesState>().heroes, &WireHero::id, army.heroId);
}

/// A territory's stars are fought over in war only, and by alliances.
std::optional<SendResult> checkTerritory(Player& player, const WireStar& star) {
    const bool territory =
        star.starType == toInt(StarType::MainGalaxy) || star.starType == toInt(StarType::DefenseTower);
    if (!territory) return std::nullopt;
    // War is tested before membership, so outside a war even a player without an alliance hears
    // NotAtWar. An empty result means that nothing stands in the way.
    if (contestAt(player, star.galaxyId, star.posZ).state != State_Enum::WAR) return SendResult::NotAtWar;
    if (!player.state<LeagueState>().isMember()) return SendResult::Unreachable;
    return std::nullopt;
}

// Ends the shield by moving its end to the present, which the test below then counts as over. A
// second call therefore changes nothing and pushes nothing.
void endShield(Player& player) {
    WireBuff* shield = findBy(player.state<BuffsState>().buffs, &WireBuff::buffId, kShieldBuff);
    if (!shield || shield->buffEndTime <= player.now()) return;
    shield->buffEndTime = player.now();
    player.push(GC_UPDATEBUFF, {*shield});
}

// Membership is tested first, so that the league id of a player without an alliance is never
// compared with the holder's.
bool heldByOwnAlliance(Player& player, const WireStar& star) {
    const auto& league = player.state<LeagueState>();
    return league.isMember() && contestAt(player, star.galaxyId, star.posZ).holder.id == league.info.leagueId;
}

/// An alliance fleet reaches a contested star at once: it stays at one that the alliance holds, and fights
/// for any other until it is called back.
SendResult sendLeagueFleet(Player& player, WireArmy& army, const GoBattleMessage& request) {
    constexpr std::array kContested{toInt(StarType::Beacon), toInt(StarType::MainGalaxy),
                                    toInt(StarType::DefenseTower)};
    // With exceptions turned off, text that is not JSON gives a value that is not an object, and
    // the type below falls back to 0.
    const auto param = nlohmann::json::parse(request.param, nullptr, false);
    const int monsterType = param.is_object() ? param.value("monsterType", 0) : 0;
    if (std::ranges::find(kContested, monsterType) == kContested.end()) return SendResult::NoTarget;
    // A fleet that already stands at a star is refused, since it would otherwise gain a second
    // post beside its first.
    if (army.flag != toInt(ArmyStateType::Free)) return SendResult::FleetBusy;
    const auto star = findStar(player, request.starId);
    if (!star) return SendResult::NoTarget;
    if (const auto refusal = checkTerritory(player, *star)) return *refusal;
    const bool held = heldByOwnAlliance(player, *star);
    army.flag = toInt(held ? ArmyStateType::Stationed : ArmyStateType::Fighting);
    // The post is the record of where the fleet is: fleetsAt reads it to list the fleet, and
    // callBack removes it. No march job is started, so nothing else here ties the fleet to the
    // star.
    player.state<LeagueForces>().posts.push_back({army.id, star->starId});
    player.push(GC_GET_LEAGUEARMY, army);
    return SendResult::Sent;
}

// Alliance fleets are looked for first and take their own path, without fuel, energy or a march
// slot. For the player's own fleets, the checks on the fleet, the star and the territory come
// before the payment, so a refusal by any of them costs nothing.
SendResult send(Player& player, const GoBattleMessage& request) {
    if (WireArmy* league = findBy(player.state<LeagueForces>().armies, &WireArmy::id, request.armyId))
        return sendLeagueFleet(player, *league, request);
    WireArmy* army = findBy(player.state<ArmiesState>().armies, &WireArmy::id, request.armyId);
    if (!army || army->flag != toInt(ArmyStateType::Free)) return SendResult::FleetBusy;
    const auto star = findStar(player, request.starId);
    if (!star) return SendResult::NoTarget;
    if (const auto refusal = checkTerritory(player, *star)) return *refusal;
    WireHero* hero = flagshipOf(player, *army);

    const auto& home = player.state<CityState>();
    const StarPlace from{galaxyXYOf(home.galaxyId), home.posZ};
    const StarPlace to{galaxyXYOf(star->galaxyId), star->posZ};
    const MarchCost march = marchCost(player, *army, hero, from, to);
    // An empty value means that the fleet has no flagship, which is different from a flagship with
    // 0 energy.
    const auto energy = hero ? std::optional<int>{hero->energy} : std::nullopt;
    if (const auto refusal =
            unaffordedSend(static_cast<double>(player.state<Wallet>().fuel), march.fuel, energy))
        return *refusal;
    // The check above sees the exact cost, while the charge drops the fraction: a march that costs
    // 120.7 takes 120 fuel.
    if (!pay(player, {.fuel = floorToInt64(march.fuel)})) return SendResult::NoFuel;
    if (hero) {
        hero->energy -= kSendEnergy;
        player.push(GC_HERO_UPDATE, {*hero});
    }
    // Attacking another player ends one's own shield.
    const auto owner = nlohmann::json::parse(star->param, nullptr, false);
    // The key is tested before it is read, because reading a missing key of a constant JSON object
    // is undefined behaviour. A star with no owner, or one's own, leaves the shield up.
    if (owner.is_object() && owner.contains("roleId") && owner["roleId"] != player.identity.roleId)
        endShield(player);

    QueueSlot* slot = freeSlot(player, QueueType::March);
    if (!slot) return SendResult::FleetBusy;
    army->flag = toInt(ArmyStateType::Fighting);
    // A march takes at least one second, so a cost of 0.2 seconds is raised to 1. The job keeps
    // the galaxy and the position rather than the star's id, and arriveAtGoal works the id out
    // again from these two.
    startJob(player, *slot, std::max(march.seconds, 1.0),
             MarchDetails{army->id, "DEPARTURE", star->galaxyId, to.galaxy.x, to.galaxy.y, star->posZ});
    player.push(GC_ARMY_UPDATE, {*army});
    countReinforcement(player, star->starId);
    return SendResult::Sent;
}

void setFlag(Player& player, Long armyId, ArmyStateType flag) {
    WireArmy* army = findBy(player.state<ArmiesState>().armies, &WireArmy::id, armyId);
    if (!army) return;
    army->flag = toInt(flag);
    player.push(GC_ARMY_UPDATE, {*army});
}

/// The boss's ships as a side, with what it has left.
Side bossSide(Player& player, int groupId, const std::string& left) {
    // Starts from the full group and overwrites the stacks that the record names. With 100 ships
    // of design 7 and 50 of design 8, a record of 40 for design 7 gives 40 and 50; a record
    // without entries leaves the boss whole.
    Side side = groupSide(player, groupId);
    for (const BossStack& kept : readBossArmy(left)) {
        for (auto& stack : side.stacks)
            if (std::to_string(stack.templateId) == kept.design) stack.num = kept.ships;
    }
    return side;
}

// Passes on every stack of the side, even one with no ships, because bossSide gives a design that
// is missing from the record its full number again.
std::string bossArmyOf(const Side& side) {
    std::vector<BossStack> stacks;
    for (const auto& stack : side.stacks)
        stacks.push_back({std::to_string(stack.templateId), stack.num});
    return bossArmyText(stacks);
}

/// The fleet fights the first group still standing, or the boss with what it has left. A beaten group is
/// gone, a boss keeps its survivors, the fleet keeps its own, and a win's loot rides home in the cargo.
void fight(Player& player, const WireStar& star, MarchDetails& march) {
    WireArmy* army = findBy(player.state<ArmiesState>().armies, &WireArmy::id, march.armyId);
    if (!army) return;
    // A reference to the player's own record of this star. Progress is written there and not to
    // the star's param, which supplies the starting states only while the record is empty.
    StarChange& change = changeOf(player, star.starId);
    const auto param = nlohmann::json::parse(star.param, nullptr, false);
    const auto groups = StringUtil::split(param.value("monsterBeanId", ""), ';');
    auto states = StringUtil::split(
        change.monsterState.empty() ? param.value("monsterState", "") : change.monsterState, ';');
    // The two lists run in parallel, with "1" for a group still standing. Groups "11;12;13" with
    // states "0;1;1" give position 1, so group 12 is fought. Lists of different lengths are
    // refused, as the position found in one is used in the other.
    const auto open = std::ranges::find(states, "1");
    if (open == states.end() || groups.size() != states.size()) return;
    const int groupId = toInteger<int>(groups[static_cast<std::size_t>(open - states.begin())]).value_or(0);
    const bool boss = groups.size() == 1;

    Side fleet = fleetSide(player, *army);
    Side raiders = boss ? bossSide(player, groupId, change.bossArmy) : groupSide(player, groupId);
    // The outcome is settled from the strengths before any rounds are fought, and fightRounds is
    // handed it together with the loot.
    const auto outcome = battleOutcome(fleet.strength(), raiders.strength(), player.random().fraction());
    const int dropId = player.sheets.monster_Monster_Group.getMonsterDrop<int>(groupId);
    const Goods loot = outcome == BattleOutcome::Won ? salvaged(player, rollDrops(player, dropId)) : Goods{};
    const StarPlace home{galaxyXYOf(player.state<CityState>().galaxyId), player.state<CityState>().posZ};
    // Both sides are counted before the rounds, since the losses are the difference from what is
    // left afterwards.
    const Long ours = fleet.ships();
    const Long theirs = raiders.ships();
    const std::string text =
        fightRounds(fleet, {player.identity.roleName, home.galaxy.x, home.galaxy.y, home.z}, raiders,
                    {std::string{player.sheets.monster_Monster_Group.getMonsterName(groupId)}, march.posX,
                     march.posY, march.posZ},
                    outcome, loot, kMailWeapons);
    countBattle(player, Stand::Attacking, outcome, ours - fleet.ships(), theirs - raiders.ships());
    march.reportKey = keepReport(player, text);
    // A won fight has the raiders' report of a win, any other the one of their holding their ground.
    deliverReport(player,
                  toInt(outcome == BattleOutcome::Won ? MailTemplate::Monster : MailTemplate::MonsterBack),
                  fmt::format("{},{},{},{}", player.sheets.monster_Monster_Group.getMonsterName(groupId),
                              march.posX, march.posY, groupId),
                  attackersMail(outcome, march.reportKey));
    keepSurvivors(player, *army, fleet);
    // Saved before the return below, so a boss that was not beaten still keeps its losses for the
    // next fleet to meet.
    if (boss) change.bossArmy = bossArmyOf(raiders);
    // Without a win the group's state stays "1" and the march gets no cargo.
    if (outcome != BattleOutcome::Won) return;
    *open = "0";
    countDeed(player, MissionGoal::RaidersBeaten);
    countDeed(player, MissionGoal::RaidersBeatenToday);
    // Puts the states back together in their old order: after the win over group 12 above, "0;1;1"
    // is stored as "0;0;1".
    std::string joined;
    for (const auto& each : states)
        joined += (joined.empty() ? "" : ";") + each;
    change.monsterState = joined;
    march.cargo = loot;
}

// Battles against other players' fleets, at the mines they work and at their bases.

/// Who holds the star, if it is another player who is not of the player's alliance and not shielded.
std::optional<nlohmann::json> enemyHolder(Player& player, const WireStar& star) {
    // The result is empty when the param is not an object, names no role, or names the player, an
    // ally or a shielded holder. Otherwise it is the whole owner object, from which fightHolder
    // takes the name and the tag.
    auto owner = nlohmann::json::parse(star.param, nullptr, false);
    if (!owner.is_object() || !owner.contains("roleId") || owner["roleId"] == player.identity.roleId)
        return std::nullopt;
    const auto& league = player.state<LeagueState>();
    if (league.isMember() && owner.value("leagueId", Long{0}) == league.info.leagueId) return std::nullopt;
    if (owner.value("protectBuff", 0) != 0) return std::nullopt;
    return owner;
}

/// The fleet fights the fleets that hold the star, and files the attack's report. A won attack on a base
/// brings its plunder home.
BattleOutcome fightHolder(Player& player, const WireStar& star, const nlohmann::json& owner,
                          MarchDetails& march) {
    WireArmy* army = findBy(player.state<ArmiesState>().armies, &WireArmy::id, march.armyId);
    // Counts as lost, so that arriveAtGoal does not start gathering for a fleet that is no longer
    // there.
    if (!army) return BattleOutcome::Lost;
    const ScoutedBase base = scoutedBase(player, star);
    // All the holder's fleets are merged into one side. The first fleet with a hero supplies the
    // hero and its health, the powers are added up, and stacks of one design are joined: 30 ships
    // and 20 ships become a single stack of 50.
    Side defenders;
    for (const ScoutedFleet& each : base.fleets) {
        const Side one = designsSide(player, each.heroTemplate, each.ships);
        if (defenders.hero == 0) {
            defenders.hero = one.hero;
            defenders.heroHp = one.heroHp;
        }
        defenders.power += one.power;
        for (const auto& stack : one.stacks) {
            if (Side::Stack* same = findBy(defenders.stacks, &Side::Stack::templateId, stack.templateId))
                same->num += stack.num;
            else
                defenders.stacks.push_back(stack);
        }
    }
    Side fleet = fleetSide(player, *army);
    const auto outcome = battleOutcome(fleet.strength(), defenders.strength(), player.random().fraction());
    const bool atBase = StarType{star.starType} == StarType::Earth;
    // Only a win at a base brings plunder. A mine that is won gives no loot here, as its yield
    // comes from the gathering that follows.
    const Goods loot =
        outcome == BattleOutcome::Won && atBase ? plunder(base, holdsOf(player, army->id)) : Goods{};
    const auto& home = player.state<CityState>();
    const GalaxyXY homeXY = galaxyXYOf(home.galaxyId);
    const std::string tag = owner.value("leagueShort", std::string{});
    const std::string name = owner.value("roleName", std::string{});
    const Long ours = fleet.ships();
    const Long theirs = defenders.ships();
    const std::string text =
        fightRounds(fleet, {player.identity.roleName, homeXY.x, homeXY.y, home.posZ}, defenders,
                    {name, march.posX, march.posY, march.posZ}, outcome, loot, kMailWeapons);
    countBattle(player, Stand::Attacking, outcome, ours - fleet.ships(), theirs - defenders.ships());
    march.reportKey = keepReport(player, text);
    // The holder's name stands in for the alliance tag when the holder has none.
    deliverReport(
        player, toInt(MailTemplate::Battle),
        fmt::format("{}|{},{},{},{}", name, march.posX, march.posY, march.posZ, tag.empty() ? name : tag),
        attackersMail(outcome, march.reportKey));
    keepSurvivors(player, *army, fleet);
    march.cargo = loot;
    return outcome;
}

}  // namespace

// Returns true when the fleet stays at the star under a new job, and false when it is to come
// home. The march is changed in place, so even on false the caller finds the report and the cargo
// of a fight in it.
bool arriveAtGoal(Player& player, MarchDetails& march) {
    // A point of the player's lies on a free star; the fleet comes home from it.
    if (arriveAtPoint(player, march)) return false;
    const auto star = findStar(player, starIdAt(march.galaxyId, march.posZ));
    if (!star) return false;
    const auto stay = [&](std::string status, ArmyStateType flag, double seconds) {
        // The slot is taken first: without one the fleet's flag is left alone and the answer is
        // false. The job is a copy of the march as it stands now, so a report from a fight just
        // won at a mine goes along with it.
        QueueSlot* slot = freeSlot(player, QueueType::March);
        if (!slot) return false;
        MarchDetails job = march;
        job.armyStatus = std::move(status);
        startJob(player, *slot, seconds, job);
        setFlag(player, march.armyId, flag);
        return true;
    };
    const auto type = StarType{star->starType};
    if (type == StarType::Monster) {
        fight(player, *star, march);
        return false;
    }
    // Empty for a free star as well as for an ally's or a shielded one, so those pass by the
    // fights below.
    const auto enemy = enemyHolder(player, *star);
    if (type == StarType::Mine || type == StarType::FieldTecMine || type == StarType::UnionMine) {
        // A mine that another player works is taken first; only a won one is gathered.
        if (enemy && fightHolder(player, *star, *enemy, march) != BattleOutcome::Won) return false;
        return stay("COLLECTION", ArmyStateType::Collection,
                    quickenedBy(kGatherSeconds, effectValue(player, kGatheringSpeed)));
    }
    if (type == StarType::Earth && enemy) {
        fightHolder(player, *star, *enemy, march);
        return false;
    }
    if (type == StarType::Beacon) return stay("STATION", ArmyStateType::Stationed, kStaySeconds);
    const bool territory = type == StarType::MainGalaxy || type == StarType::DefenseTower;
    // The holder is looked up on arrival, so a star that changed hands during the march is judged
    // by who has it now.
    if (territory && heldByOwnAlliance(player, *star))
        return stay("STATION", ArmyStateType::Stationed, kStaySeconds);
    const auto owner = nlohmann::json::parse(star->param, nullptr, false);
    // Reached by a base with no enemy to fight, among others. An ally's base is reinforced, while
    // a shielded stranger's sends the fleet home without a battle.
    const bool allied = owner.is_object() && player.state<LeagueState>().isMember() &&
                        owner.value("leagueId", Long{0}) == player.state<LeagueState>().info.leagueId;
    if (allied) return stay("REINFORCE", ArmyStateType::Reinforce, kStaySeconds);
    return false;
}

namespace {

/// The player's fleets that stay at the star, and the alliance's that stand or fight there.
GetMarkArmysBackMessage fleetsAt(Player& player, const GetMarkArmysMessage& request) {
    GetMarkArmysBackMessage answer;
    const auto& own = player.state<ArmiesState>().armies;
    for (const QueueSlot& slot : player.state<Queues>().slots) {
        if (!slot.running || slot.type != QueueType::March) continue;
        const auto march = slot.details<MarchDetails>();
        // Fleets still under way, gathering or reinforcing have another status and are left out.
        // The job holds no star id, so it is computed from the place to compare with the request.
        if (march.armyStatus != "STATION" || starIdAt(march.galaxyId, march.posZ) != request.id) continue;
        if (const WireArmy* army = findBy(own, &WireArmy::id, march.armyId))
            answer.armyList.push_back({*army});
    }
    auto& forces = player.state<LeagueForces>();
    for (const LeagueFleetPost& post : forces.posts) {
        if (post.starId != request.id) continue;
        if (const WireArmy* army = findBy(forces.armies, &WireArmy::id, post.armyId))
            answer.armyList.push_back({*army});
    }
    return answer;
}

/// Alliance fleets come home at once.
void callBack(Player& player, const CallBackArmyMessage& request) {
    auto& forces = player.state<LeagueForces>();
    WireArmy* army = findBy(forces.armies, &WireArmy::id, request.armyId);
    if (!army) return;
    // The post goes together with the change to Free, so a fleet that can be sent again has no old
    // post left. An id that is not an alliance fleet's was already ignored above.
    std::erase_if(forces.posts, [&](const LeagueFleetPost& post) { return post.armyId == army->id; });
    army->flag = toInt(ArmyStateType::Free);
    player.push(GC_GET_LEAGUEARMY, *army);
}

}  // namespace

void addSortie(Features& features) {
    features.on(CG_GOBATTLE, send);
    features.on(CG_GET_MARKARMYS, fleetsAt);
    features.on(CG_CALLBACKARMY, callBack);
    features.mergeRepeats(CG_GETBUFFLIST);
}

}  // namespace qf::sandbox
