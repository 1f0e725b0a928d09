#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "script/base/enum/Enum_Army.h"
#include "script/base/util/StringUtil.h"
#include "script/mvc/instance/model/profile/GalaxyGrid.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Hero.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/world/model/Expedition.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/Buff.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Contest.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/March.h"
#include "tools/sandbox/handlers/Mission.h"
#include "tools/sandbox/handlers/World.h"

namespace qf::sandbox {
namespace {

/// A flagship that the rules give no speed still moves.
constexpr double kLeastSpeed = 50;
constexpr double kFuelPerGalaxy = 10;
constexpr double kGatherSeconds = 30 * 60;
constexpr double kStaySeconds = 60 * 60;

WireHero* flagshipOf(Player& player, const WireArmy& army) {
    return findBy(player.state<HeroesState>().heroes, &WireHero::id, army.heroId);
}

/// A territory's stars are fought over in war only, and by alliances.
std::optional<SendResult> checkTerritory(Player& player, const WireStar& star) {
    const bool territory =
        star.starType == toInt(StarType::MainGalaxy) || star.starType == toInt(StarType::DefenseTower);
    if (!territory) return std::nullopt;
    if (contestAt(player, star.galaxyId, star.posZ).state != State_Enum::WAR) return SendResult::NotAtWar;
    if (!player.state<LeagueState>().isMember()) return SendResult::Unreachable;
    return std::nullopt;
}

void endShield(Player& player) {
    WireBuff* shield = findBy(player.state<BuffsState>().buffs, &WireBuff::buffId, kShieldBuff);
    if (!shield || shield->buffEndTime <= player.now()) return;
    shield->buffEndTime = player.now();
    player.push(GC_UPDATEBUFF, {*shield});
}

bool heldByOwnAlliance(Player& player, const WireStar& star) {
    const auto& league = player.state<LeagueState>();
    return league.isMember() && contestAt(player, star.galaxyId, star.posZ).holder.id == league.info.leagueId;
}

/// An alliance fleet reaches a contested star at once: it stays at one that the alliance holds, and fights
/// for any other until it is called back.
SendResult sendLeagueFleet(Player& player, WireArmy& army, const GoBattleMessage& request) {
    constexpr std::array kContested{toInt(StarType::Beacon), toInt(StarType::MainGalaxy),
                                    toInt(StarType::DefenseTower)};
    const auto param = nlohmann::json::parse(request.param, nullptr, false);
    const int monsterType = param.is_object() ? param.value("monsterType", 0) : 0;
    if (std::ranges::find(kContested, monsterType) == kContested.end()) return SendResult::NoTarget;
    if (army.flag != toInt(ArmyStateType::Free)) return SendResult::FleetBusy;
    const auto star = findStar(player, request.starId);
    if (!star) return SendResult::NoTarget;
    if (const auto refusal = checkTerritory(player, *star)) return *refusal;
    const bool held = heldByOwnAlliance(player, *star);
    army.flag = toInt(held ? ArmyStateType::Stationed : ArmyStateType::Fighting);
    player.state<LeagueForces>().posts.push_back({army.id, star->starId});
    player.push(GC_GET_LEAGUEARMY, army);
    return SendResult::Sent;
}

SendResult send(Player& player, const GoBattleMessage& request) {
    if (WireArmy* league = findBy(player.state<LeagueForces>().armies, &WireArmy::id, request.armyId))
        return sendLeagueFleet(player, *league, request);
    WireArmy* army = findBy(player.state<ArmiesState>().armies, &WireArmy::id, request.armyId);
    if (!army || army->flag != toInt(ArmyStateType::Free)) return SendResult::FleetBusy;
    const auto star = findStar(player, request.starId);
    if (!star) return SendResult::NoTarget;
    if (const auto refusal = checkTerritory(player, *star)) return *refusal;
    WireHero* hero = flagshipOf(player, *army);
    if (hero && hero->energy < kSendEnergy) return SendResult::FlagshipTired;

    const auto& home = player.state<CityState>();
    const StarPlace from{galaxyXYOf(home.galaxyId), home.posZ};
    const StarPlace to{galaxyXYOf(star->galaxyId), star->posZ};
    const Long fuel = static_cast<Long>(kFuelPerGalaxy * (galaxyDistance(from.galaxy, to.galaxy) + 1));
    if (!pay(player, {.fuel = fuel})) return SendResult::NoFuel;
    if (hero) {
        hero->energy -= kSendEnergy;
        player.push(GC_HERO_UPDATE, {*hero});
    }
    // Attacking another player ends one's own shield.
    const auto owner = nlohmann::json::parse(star->param, nullptr, false);
    if (owner.is_object() && owner.contains("roleId") && owner["roleId"] != player.identity.roleId)
        endShield(player);

    const double speed =
        hero ? std::max(player.sheets.hero_Hero.getSpeed(hero->heroTemplateId), kLeastSpeed) : kLeastSpeed;
    QueueSlot* slot = freeSlot(player, QueueType::March);
    if (!slot) return SendResult::FleetBusy;
    army->flag = toInt(ArmyStateType::Fighting);
    startJob(player, *slot, std::max(travelSeconds(from, to, speed), 1.0),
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

/// The easiest group still standing falls; a boss loses half of what it has left.
void fight(Player& player, const WireStar& star) {
    StarChange& change = changeOf(player, star.starId);
    const auto param = nlohmann::json::parse(star.param, nullptr, false);
    const std::string groups = param.value("monsterBeanId", "");
    auto states = StringUtil::split(param.value("monsterState", ""), ';');
    if (StringUtil::split(groups, ';').size() < 2) {
        std::string army;
        const std::string left =
            change.bossArmy.empty() ? fullBossArmy(player, std::atoi(groups.c_str())) : change.bossArmy;
        for (const auto& entry : StringUtil::split(left, '|')) {
            const auto pieces = StringUtil::split(entry, '=');
            if (pieces.size() >= 2)
                army += fmt::format("{}={}|", pieces[0], std::atoi(pieces[1].c_str()) / 2);
        }
        change.bossArmy = army;
        return;
    }
    const auto open = std::ranges::find(states, "1");
    if (open != states.end()) {
        *open = "0";
        countDeed(player, MissionGoal::RaidersBeaten);
        countDeed(player, MissionGoal::RaidersBeatenToday);
    }
    std::string joined;
    for (const auto& each : states)
        joined += (joined.empty() ? "" : ";") + each;
    change.monsterState = joined;
}

}  // namespace

bool arriveAtGoal(Player& player, const MarchDetails& march) {
    const auto star = findStar(player, starIdAt(march.galaxyId, march.posZ));
    if (!star) return false;
    const auto stay = [&](std::string status, ArmyStateType flag, double seconds) {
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
        fight(player, *star);
        return false;
    }
    if (type == StarType::Mine || type == StarType::FieldTecMine || type == StarType::UnionMine)
        return stay("COLLECTION", ArmyStateType::Collection, kGatherSeconds);
    if (type == StarType::Beacon) return stay("STATION", ArmyStateType::Stationed, kStaySeconds);
    const bool territory = type == StarType::MainGalaxy || type == StarType::DefenseTower;
    if (territory && heldByOwnAlliance(player, *star))
        return stay("STATION", ArmyStateType::Stationed, kStaySeconds);
    const auto owner = nlohmann::json::parse(star->param, nullptr, false);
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
