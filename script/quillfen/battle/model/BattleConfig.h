#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/core/Geometry.h"

// The fixed figures of a battle replay: side tags, weapon types, play times, volley limits and the formation.
namespace qf {

/// Every unit and shot carries its side's tag as `mode`, and as its node tag.
enum class UnitTag : int {
    ENMEY_BULLET = 900,
    PLAYER_BULLET = 901,
    ENEMY = 1000,
    PLAYER = 1001,
};

enum class PlaneType : int {
    SOLDIER = 0,  ///< A ship stack.
    HERO = 1,     ///< A flagship.
};

/// The weapon types that a report names.
enum class BattleType : int {
    Missile = 1,
    Fighter = 3,
    Bomber = 4,
    Laser = 6,
    Kinetic = 8,  ///< Shells.
};

/// Nothing for a number that is no weapon type.
[[nodiscard]] std::optional<BattleType> weaponType(std::int64_t number);

/// The play time of one attack, whatever its weapon.
inline constexpr double BATTLETIME = 1.5;

struct ShotLimits {
    int min;
    int max;
};

/// The bounds that a stack puts on the number of shots of one attack.
[[nodiscard]] ShotLimits BATTLLIMITNUM(BattleType type);

[[nodiscard]] constexpr bool isPlayer(UnitTag mode) {
    return mode == UnitTag::PLAYER || mode == UnitTag::PLAYER_BULLET;
}
[[nodiscard]] constexpr UnitTag bulletTagOf(UnitTag side) {
    return isPlayer(side) ? UnitTag::PLAYER_BULLET : UnitTag::ENMEY_BULLET;
}

inline constexpr std::size_t kPlacesPerSide = 5;

/// Where each unit stands once it has flown in. The attacker fills the bottom of the screen and the
/// defender the top; on a tall screen, the bottom and top of its middle.
struct Formation {
    Vec2 HERO;
    Vec2 ENEMY;
    std::array<Vec2, kPlacesPerSide> PLAYERS;
    std::array<Vec2, kPlacesPerSide> ENEMIES;
};

[[nodiscard]] Formation formationFor(Size screen);
/// The band of a screen of that size across which the two sides face each other: the whole screen up to a
/// height, and its middle on a taller one.
[[nodiscard]] Rect battleField(Size screen);

/// The lowest and highest x of a drifting rock at height `y`: rock 1 keeps left of the diagonal, the others
/// to the right of it. The bounds come in order even where a tall screen would cross them.
[[nodiscard]] std::array<int, 2> rockXRange(int rock, int y, double screenWidth);

/// The scale at which a background of `picture` size covers the screen.
[[nodiscard]] double backgroundScale(Size picture, Size screen);

/// How many of a stack's five pictures show for `count` of its `start` ships.
[[nodiscard]] int picturesToShow(std::int64_t count, std::int64_t start);

/// The ceiling of a quotient of whole numbers, for a positive divisor.
[[nodiscard]] std::int64_t ceilDiv(std::int64_t value, std::int64_t divisor);

/// Missiles of a stack's volley: the count clamped, plus one.
[[nodiscard]] int missileCount(std::int64_t ships);
/// Kinetic shells of a stack's volley.
[[nodiscard]] int kineticCount(std::int64_t ships);
/// Fighters of a stack's volley.
[[nodiscard]] int fighterCount(std::int64_t ships);
/// Beams of a stack's volley.
[[nodiscard]] int beamCount(std::int64_t ships);

inline constexpr int kBombersPerVolley = 5;
inline constexpr int kFlagshipFighters = 8;
inline constexpr int kFlagshipShells = 3;
inline constexpr int kFlagshipBeams = 3;

/// A leg's heading from `from` to `to` in degrees, clockwise, between -90 and 90.
[[nodiscard]] double heading(Vec2 from, Vec2 to);

}  // namespace qf
