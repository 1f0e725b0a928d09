#pragma once

// The world is a grid of galaxies that wraps in both directions. Columns, rows and slots count from 1.
namespace qf {

inline constexpr int MAX_X = 100;
inline constexpr int MAX_Y = 30;
/// The star slots of a galaxy. Fleets enter and leave by the last.
inline constexpr int MAX_Z = 20;
/// The slot of a territory's main star, which its towers surround.
inline constexpr int kMainStarSlot = 2;

/// The scale at which the world map draws a galaxy's template.
inline constexpr double GalaxyLayerScale = 0.6;

struct GalaxyXY {
    int x = 0;
    int y = 0;

    bool operator==(const GalaxyXY&) const = default;
};

struct StarPlace {
    GalaxyXY galaxy;
    int z = 0;

    bool operator==(const StarPlace&) const = default;
};

[[nodiscard]] int galaxyIdAt(GalaxyXY place);
[[nodiscard]] GalaxyXY galaxyXYOf(int galaxyId);

/// Columns plus rows between two galaxies, each by the shorter way round.
[[nodiscard]] double galaxyDistance(GalaxyXY from, GalaxyXY to);

/// How long a fleet flies, unrounded. 0 at a speed of 0 or less.
[[nodiscard]] double travelSeconds(StarPlace from, StarPlace to, double speed);

/// How long scouts take, in milliseconds. A radar below level 1 counts as level 1.
[[nodiscard]] double scoutingMillis(GalaxyXY from, GalaxyXY to, int radarLevel);

}  // namespace qf
