#pragma once

#include <optional>

#include "script/stores/TemplateRecord.h"

// Putting a waiting design into service in place of one in service.
namespace qf {

/// Crystal for refitting each ship of the design that leaves service.
inline constexpr Long kRefitCrystalPerShip = 50;

/// Why the client refuses a replacement, by the server's own codes.
enum class ReplaceResult { Replaced = 1, ShipsInFleets, YardBusy, TooLittleCrystal, SameDesign };

/// The candidates: the class's designs in service that the player drew, in the store's order.
[[nodiscard]] Records<TemplateRecord> replaceableDesigns(const Records<TemplateRecord>& designs);

/// The first test that refuses `chosen` to make way for `waiting`, or nothing.
[[nodiscard]] std::optional<ReplaceResult> replaceRefusal(const TemplateRecord& waiting,
                                                          const TemplateRecord& chosen, bool yardFree,
                                                          double crystal);

}  // namespace qf
