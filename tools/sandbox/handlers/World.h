#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "script/mvc/instance/model/profile/GalaxyRecord.h"
#include "tools/sandbox/core/Player.h"

// The stars are not saved: each follows from its place, so every player finds the same world.
namespace qf::sandbox {

/// The client looks for a territory's main star in this slot.
inline constexpr int kMainStarSlot = 2;
/// The main star's, and then those of its towers.
inline constexpr std::array kTerritorySlots{kMainStarSlot, 1, 3, 4, 5};
/// Those of a mining galaxy.
inline constexpr std::array kBeaconSlots{1, 3};

/// The dice that decide one place of the world. They always fall the same way.
[[nodiscard]] std::unique_ptr<Random> diceFor(int galaxyId, int posZ);

/// One of the choices, of which there must be some.
template <class Choices>
[[nodiscard]] const auto& pick(Random& dice, const Choices& choices) {
    return *std::next(choices.begin(), dice.between(0, static_cast<int>(choices.size()) - 1));
}

[[nodiscard]] GalaxyType galaxyTypeOf(Player& player, int galaxyId);
/// False for a galaxy that is empty space, or that the rules lack.
[[nodiscard]] bool hasStars(Player& player, int galaxyId);

/// By slot. The last slot, by which fleets come and go, is always free.
[[nodiscard]] std::vector<WireStar> starsOf(Player& player, int galaxyId);
[[nodiscard]] std::optional<WireStar> findStar(Player& player, Long starId);

}  // namespace qf::sandbox
