#pragma once

#include <optional>

#include "script/stores/GalaxyRecord.h"

// What the map and the star panels read out of a star's record.
namespace qf {

[[nodiscard]] bool isPlanet(const StarRecord& star);
/// One of the three kinds at which fleets gather.
[[nodiscard]] bool isMine(const StarRecord& star);
/// An alliance's main star, or one of its towers.
[[nodiscard]] bool isTerritory(const StarRecord& star);
[[nodiscard]] bool hasOwner(const StarRecord& star);
[[nodiscard]] bool yieldsResource(const StarRecord& star);

/// Whether a monster star has fewer than two groups to choose from.
[[nodiscard]] bool isBoss(const StarRecord& star);
/// The star's first monster group. Nothing when it names none, or one that the sheet lacks.
[[nodiscard]] std::optional<int> monsterGroupOf(const StarRecord& star);

/// The share of its hit points that a territory star has left, from 0 to 100.
[[nodiscard]] double hitPointPercent(const WireBattleMarkStar& mark);

/// What a star's owner or holder is to the player.
enum class Allegiance { Own, Allied, Foreign };
[[nodiscard]] Allegiance allegianceOf(const StarRecord& star);

struct ExpeditionArgs;
/// The target of a fleet sent against this star, at the first difficulty.
[[nodiscard]] ExpeditionArgs expeditionTo(const StarRecord& star);

}  // namespace qf
