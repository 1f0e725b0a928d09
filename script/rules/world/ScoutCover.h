#pragma once

#include "script/base/enum/Enum_Build.h"

// What a base's owner does against the scouts of others; the server applies it to the report that they
// bring home.
namespace qf {

/// The scouts come home with nothing.
inline constexpr Effect kScoutJamming = Effect::type52;
/// The scouts count the ships of the base this many times over, besides the ships themselves.
inline constexpr Effect kDecoySignals = Effect::type53;

}  // namespace qf
