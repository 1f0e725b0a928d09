#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "script/rules/world/Monsters.h"

// What a monster group brings to a fight, from the rules alone. The monster panels, the bounty points and the
// campaign's stages sum a group the same way.
namespace qf {

/// The stats that the panels show. `Damage` holds the attacks of the weapon branches, Light to Air.
struct Strength {
    double Air_Defense = 0;
    double Anti_Missile = 0;
    double Armor = 0;
    double Shield = 0;
    double Combat_Power = 0;
    std::array<double, 4> Damage{};

    Strength& operator+=(const Strength& other);
    Strength& operator*=(double factor);
};

/// A group's flagship with its equipment. Nothing for hero 0. Equipment of a branch beyond the four
/// weapons adds its stats but no attack.
[[nodiscard]] std::optional<Strength> heroStrength(int heroId);

/// One ship of a fixed design. Nothing for design 0.
[[nodiscard]] std::optional<Strength> shipStrength(int templateId);

/// The flagship, if any, and every stack of the group. A group that the rules lack is all 0.
[[nodiscard]] Strength groupStrength(int groupId);

/// How many ships the group starts with.
[[nodiscard]] double groupShips(int groupId);

struct DropEntry {
    int itemId = 0;
    double num = 0;
};

/// The first `slots` entries of a drop table that drop anything, in the order of its columns.
[[nodiscard]] std::vector<DropEntry> dropRow(int dropId, std::size_t slots);

/// A boss's remaining ships, from entries of "id=count" joined by "|". A count that is no number adds 0.
[[nodiscard]] double remainingShips(std::string_view bossArmy);

/// The share of its ships that a boss has left, in whole percent rounded up; 0 when it started with none.
[[nodiscard]] int bossPercent(double remaining, double total);

/// What is left of the boss's power, rounded down; 0 when it started with no ships.
[[nodiscard]] double bossPower(double power, double remaining, double total);

}  // namespace qf
