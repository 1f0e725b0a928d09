#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/stores/GalaxyGrid.h"
#include "script/stores/GalaxyRecord.h"
#include "tools/sandbox/core/Player.h"

// The stars are not saved: each follows from its place, so every player finds the same world.
namespace qf::sandbox {

/// The main star's, and then those of its towers.
inline constexpr std::array kTerritorySlots{kMainStarSlot, 1, 3, 4, 5};
/// Those of a mining galaxy.
inline constexpr std::array kBeaconSlots{1, 3};
/// A settled galaxy has a mine in this slot, which it keeps to everywhere, so that a script can count on it.
inline constexpr int kSettledMineSlot = 3;

/// What fleets have done to a star, saved over what its place gives it.
struct StarChange {
    Long starId{};
    /// A flag for each group, as the star's param writes it; empty while none is beaten.
    std::string monsterState;
    /// A boss's ships still alive, as "template=count|..."; empty while it is unhurt.
    std::string bossArmy;
    WIRE_FIELDS(starId, monsterState, bossArmy)
};

struct StarsState {
    static constexpr auto kKey = "stars";
    std::vector<StarChange> changes;
    WIRE_FIELDS(changes)

    /// The veteran has beaten the normal raiders of home slot 2 and all of slot 5, and hurt the boss.
    void seedVeteran(Player& player);
};

/// The star's change, added empty if there is none.
[[nodiscard]] StarChange& changeOf(Player& player, Long starId);

/// A boss's ships as the rules start them: "template=count|...".
[[nodiscard]] std::string fullBossArmy(Player& player, int groupId);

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
