// Other players' fleets: they shuttle by the clock, and now and then one flies at the veteran's home.

#include "script/mvc/instance/model/profile/GalaxyGrid.h"
#include "script/network/client2server/World.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/League.h"
#include "tools/sandbox/handlers/World.h"

namespace qf::sandbox {
namespace {

enum class Heading { Outward = 1, Homeward = 3 };

constexpr int kShuttlesInAGalaxy = 2;
constexpr Long kShortestLeg = 3 * kMinute;
constexpr Long kLongestLeg = 8 * kMinute;

constexpr Long kPeaceBeforeRaid = 20 * kMinute;
constexpr Long kRaidFlight = 10 * kMinute;

/// An end of a route. The alliance is read from the star's `param`.
struct Port {
    int galaxyId{};
    int posZ{};
    Long leagueId{};
    WIRE_FIELDS(leagueId)
};

/// The raid never lands: when its time is up, peace returns until the next one sets out.
struct RaidState {
    static constexpr auto kKey = "raid";
    /// 0 for a player who is left in peace.
    Long arrival{};
    bool underWay{};
    WIRE_FIELDS(arrival, underWay)

    void seedVeteran(Player& player) { planNext(player); }
    void planNext(Player& player) { arrival = player.now() + kPeaceBeforeRaid + kRaidFlight; }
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
    const auto dice = diceFor(from.galaxyId, from.posZ);
    const Long leg = dice->between(static_cast<int>(kShortestLeg), static_cast<int>(kLongestLeg));
    const Long legsFlown = player.now() / leg;
    return route(from, to, legsFlown * leg, (legsFlown + 1) * leg,
                 legsFlown % 2 == 0 ? Heading::Outward : Heading::Homeward);
}

Port portOf(const Neighbour& neighbour) {
    return {neighbour.galaxyId, neighbour.posZ, neighbour.allianceId};
}

Port portOf(const WireStar& star) {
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
    const auto monsters = selectBy(stars, &WireStar::starType, toInt(StarType::Monster));
    const Port home = homePort(player);
    std::erase_if(stars, [&](const WireStar& star) {
        const bool isCity = star.starType == toInt(StarType::Earth) && !star.param.empty();
        return !isCity || star.starId == starIdAt(home.galaxyId, home.posZ);
    });

    std::vector<WireStarLigature> routes;
    for (std::size_t i = 0; i < std::min({stars.size(), monsters.size(), std::size_t{kShuttlesInAGalaxy}});
         ++i) {
        routes.push_back(shuttle(player, portOf(stars[i]), portOf(monsters[i])));
    }
    return routes;
}

GetStarLigatureListBackMessage routesIn(Player& player, const GetStarLigatureListMessage& request) {
    auto routes = hunts(player, request.galaxyId);
    const Port home = homePort(player);
    if (request.galaxyId == home.galaxyId) {
        // Two allies reinforce each other across the galaxy's edge.
        routes.push_back(shuttle(player, portOf(kNeighbours[2]), portOf(kNeighbours[1])));
        if (const auto& raid = player.state<RaidState>(); raid.underWay) {
            routes.push_back(
                route(portOf(kRaider), home, raid.arrival - kRaidFlight, raid.arrival, Heading::Outward));
        }
    }
    for (WireStarLigature& each : routes)
        each.galaxyId = request.galaxyId;
    return {routes};
}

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

void renewRaid(Player& player) {
    auto& raid = player.state<RaidState>();
    if (raid.arrival == 0) return;
    if (raid.arrival <= player.now()) raid.planNext(player);
    const bool underWay = raid.arrival - player.now() <= kRaidFlight;
    if (std::exchange(raid.underWay, underWay) != underWay) player.push(GC_GETBATTLEINFO, attacks(player));
}

}  // namespace

void addTraffic(Features& features) {
    features.keep<RaidState>();
    features.on(CG_GET_STARLIGATURE_LIST, routesIn);
    features.on(CG_GETBATTLEINFO, attacks);
    features.onTick(renewRaid);
}

}  // namespace qf::sandbox
