#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "script/network/server2client/World.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Player.h"

// What scouts find at a star, and the report they bring back.
namespace qf::sandbox {

/// A mail's reward type of a resource is its `resType` (1 for crystal) and this.
inline constexpr int kMailResourceOffset = 3;
/// What a base keeps safe of each resource, a level of its owner.
inline constexpr Long kProtectedPerLevel = 4'000;
/// The radar level from which scouts count a base's ships, and from which they also learn its flagships'
/// levels and skills. Below the first they only count its fleets.
inline constexpr int kRadarSeesFleets = 5;
inline constexpr int kRadarSeesCaptains = 10;

struct ScoutedFleet {
    int heroTemplate{};
    std::string flagship;
    int level{};
    int skill{};
    /// Ship template and count.
    std::vector<std::pair<Long, Long>> ships;
};

/// What stands at a star, as its owner would show it to scouts.
struct ScoutedBase {
    struct Held {
        int rtype{};
        Long amount{};
    };
    std::string owner;
    int x{};
    int y{};
    std::vector<Held> held;
    /// Unknown where the target has no such thing, such as a free mine's towers.
    std::optional<Long> protectedAmount;
    std::optional<int> towers;
    std::vector<ScoutedFleet> fleets;
    /// What its owner holds against scouts, in the unit of the effects that name it.
    double jamming = 0;
    double decoys = 0;
};

/// What a raid leaves the player of each resource: what the command centre's level protects, and what the
/// vault hides besides.
[[nodiscard]] Long keptFromRaiders(Player& player);

/// A city holds resources by its owner's level and fleets like the raiders of that level; a mine holds its
/// stock, and the fleet of whoever works it. The same star always holds the same. The player's own base has
/// the jamming and the decoys of the player's buffs.
[[nodiscard]] ScoutedBase scoutedBase(Player& player, const WireStar& star);

/// What a won attack on the base carries off: what lies above the protected amount, shared among the
/// resources, as far as the fleet's holds take it.
[[nodiscard]] Goods plunder(const ScoutedBase& base, Long holds);

/// The report's twelve fields, as much of them as a radar of the level reveals: none of them where the base
/// jams scouts, and its ships counted over again for each of its decoys.
[[nodiscard]] std::string scoutReportText(const ScoutedBase& base, int radar);

}  // namespace qf::sandbox
