#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "script/network/server2client/World.h"
#include "script/quillfen/world/model/Route.h"
#include "script/stores/GalaxyGrid.h"

// The fleets that the map shows: the player's from the queues, and the others' from the server's lists.
namespace qf {

struct March {
    StarPlace from;
    StarPlace to;
    RouteTimes times;
    bool returning = false;
};

/// From a galaxy's middle to one of its stars, on the map; (0, 0) for a slot that it lacks.
[[nodiscard]] Vec2 starOffset(StarPlace star);

/// Nothing when either end is no galaxy of the sheet.
[[nodiscard]] std::optional<Route> routeOf(const March& march, Vec2 bias, Vec2 viewCenter);

/// By army id, the stars that the player's fleets are flying to or gathering at.
using Engagements = std::map<Long, StarPlace>;

struct OwnMarches {
    std::vector<March> underWay;
    Engagements engagements;
};

/// Nothing while the player has no march queues at all.
[[nodiscard]] std::optional<OwnMarches> readOwnMarches();

/// What a fleet means to the player.
enum class Intent { Friendly, Hostile, Neutral };

[[nodiscard]] March marchOf(const WireStarLigature& route);
/// `ownLeagueId` is 0 without an alliance.
[[nodiscard]] Intent intentOf(const WireStarLigature& route, StarPlace home, Long ownLeagueId);

/// The latest list of other players' routes for each galaxy that has been asked about.
class OtherBattleInfoList {
public:
    /// True for a galaxy that has neither been asked about nor answered for.
    bool takeTurnToAsk(int galaxyId) { return lists_.try_emplace(galaxyId).second; }
    void replace(int galaxyId, std::vector<WireStarLigature> routes) { lists_[galaxyId] = std::move(routes); }

    [[nodiscard]] int countRoutes(StarPlace from, StarPlace to) const;

    /// Calls `visit` (galaxy id, routes) for each galaxy that has been answered for.
    template <typename Visit>
    void forEach(Visit&& visit) const {
        for (const auto& [galaxyId, routes] : lists_) {
            if (!routes.empty()) visit(galaxyId, routes);
        }
    }

private:
    std::map<int, std::vector<WireStarLigature>> lists_;
};

}  // namespace qf
