#pragma once

#include "script/network/Long.h"

// Putting a waiting design into service in place of one in service.
namespace qf {

/// A design's `templateType`: one of the rules' own, or one that the player drew.
enum class DesignKind { Preset = 1, Drawn };

/// Crystal for refitting each ship of the design that leaves service.
inline constexpr Long kRefitCrystalPerShip = 50;

/// The server's answers to a replacement, which the client also gives for what it refuses itself.
enum class ReplaceResult {
    Replaced = 1,
    ShipsInFleets,
    YardBusy,
    TooLittleCrystal,
    SameDesign,
    NoSuchDesign
};

}  // namespace qf
