/*
 * Turns the player's queues and the server's route records into the common March form, from which
 * routeOf builds what the map draws. A March runs from its home end to its target even when the
 * fleet is flying back; the returning flag alone carries the direction. Galaxies and star offsets
 * are read from the world profile at each call, so nothing is cached here but the lists in
 * OtherBattleInfoList.
 */
#include "script/quillfen/world/model/Marches.h"

#include "script/quillfen/world/model/MapGeometry.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_World.h"

namespace qf {
namespace {

constexpr int kReturningStatus = 3;

Shared<GalaxyRecord> galaxyAt(GalaxyXY cell) {
    // Checked before the id is computed, so a cell outside the grid gives no galaxy instead of the
    // id of some other cell.
    const bool onGrid = cell.x >= 1 && cell.x <= MaxItemW && cell.y >= 1 && cell.y <= MaxItemH;
    return onGrid ? l_profile->world->getGalaxy(galaxyIdAt(cell)) : nullptr;
}

StarPlace targetOf(const QueueParam& param) {
    // The galaxy id wins over the coordinates. With neither, the cell is (0, 0), which is off the
    // grid, and routeOf then yields nothing.
    const GalaxyXY cell{param.posX.value_or(0), param.posY.value_or(0)};
    return {param.galaxyId ? galaxyXYOf(*param.galaxyId) : cell, param.posZ.value_or(0)};
}

}  // namespace

Vec2 starOffset(StarPlace star) {
    const auto galaxy = galaxyAt(star.galaxy);
    if (!galaxy) return {};
    const GalaxyTemplates& templates = l_profile->world->getGalaxyStarPositionList();
    return valueOrEmpty(templates, galaxy->galaxyTemplet).offsetOf(star.z).value_or(Vec2{});
}

std::optional<Route> routeOf(const March& march, Vec2 bias, Vec2 viewCenter) {
    // starOffset answers (0, 0) for a missing galaxy, so without this check a route would be drawn
    // to a place that has none.
    if (!galaxyAt(march.from.galaxy) || !galaxyAt(march.to.galaxy)) return std::nullopt;
    return Route{{march.from.galaxy, bias + starOffset(march.from)},
                 {march.to.galaxy, bias + starOffset(march.to)},
                 march.times,
                 march.returning,
                 viewCenter};
}

std::optional<OwnMarches> readOwnMarches() {
    const auto queues = l_profile->queue->getQueueListWithType(QueueType::March);
    // Differs from queues that exist but have nothing under way, which give an OwnMarches with
    // empty lists.
    if (queues.empty()) return std::nullopt;

    OwnMarches own;
    for (const auto& queue : queues) {
        const QueueParam& param = queue->param;
        const bool departing = !param.finished() && param.armyStatus == ArmyStatus::DEPARTURE;
        const bool returning = !param.finished() && param.armyStatus == ArmyStatus::RETURN;
        if (departing || returning) {
            own.underWay.push_back({.from = Profile_World::homeStar(),
                                    .to = targetOf(param),
                                    .times = {param.starttime.value_or(0), param.endtime.value_or(0)},
                                    .returning = returning});
        }
        // A gathering fleet stays engaged even when its queue counts as finished, while a
        // returning one no longer holds its star.
        if (param.armyId && (departing || param.armyStatus == ArmyStatus::COLLECTION))
            own.engagements[*param.armyId] = targetOf(param);
    }
    return own;
}

March marchOf(const WireStarLigature& route) {
    return {.from = {{route.curPosX, route.curPosY}, route.curPosZ},
            .to = {{route.posX, route.posY}, route.posZ},
            .times = {route.startTime, route.endTime},
            .returning = route.status == kReturningStatus};
}

Intent intentOf(const WireStarLigature& route, StarPlace home, Long ownLeagueId) {
    // Without the test for 0, a player without an alliance would match routes whose target has
    // none either.
    if (ownLeagueId != 0 && route.targetLeagueId == ownLeagueId)
        return route.currLeagueId == ownLeagueId ? Intent::Friendly : Intent::Hostile;
    // Outside the alliance's own targets, only a route to the player's home star is hostile; one
    // that merely passes or hits others is neutral.
    return marchOf(route).to == home ? Intent::Hostile : Intent::Neutral;
}

int OtherBattleInfoList::countRoutes(StarPlace from, StarPlace to) const {
    int count = 0;
    // Goes through every galaxy's list, so a route that stands in two of them counts twice.
    for (const auto& [galaxyId, routes] : lists_) {
        for (const WireStarLigature& route : routes) {
            if (const March march = marchOf(route); march.from == from && march.to == to) ++count;
        }
    }
    return count;
}

}  // namespace qf
