#pragma once

#include <string_view>
#include <vector>

// The parts of a design as its text lists them, "part=count|part=count", and what kinds of part there are.
namespace qf {

/// A part's `Ship_Parts_Type`: the hull that carries the others, a weapon, or a defence.
enum class PartsType { Body = 1, Weapon, Defense };

/// The stat that a part serves. The first four are the weapon branches.
enum class PartsAttType {
    Light = 1,
    kinetic,
    Missile,
    Air,
    Armor,
    Shield,
    AirDefense,
    AntiMissile,
    CargoBay,
    Hp,
    Speed,
    AddLight,
    AddKinetic,
    AddMissile,
    AddAir,
};

struct PartCount {
    int partId = 0;
    double count = 0;
};

/// Reads "part=count|part=count". Skips an entry without "=" or whose part is no number; a count that is no
/// number is 0.
[[nodiscard]] std::vector<PartCount> readPartsText(std::string_view parts);

}  // namespace qf
