#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/stores/EquipRecord.h"

// What the next step of a piece of equipment costs and gives, for display. The server decides.
namespace qf {

inline constexpr int kTopEquipLevel = 10;

/// Level 10 of class 0 has no step after it.
[[nodiscard]] bool isFullyUpgraded(const EquipRecord& piece);

/// An item's or a piece's picture; empty for one that no sheet has, which then shows nothing.
[[nodiscard]] std::string knownIcon(int itemId);

/// A material of the step, with what the player holds of it.
struct HeldMaterial {
    int need = 0;
    int held = 0;
};

/// How far a quick level-up reaches: the n-th level from now is taken to cost `need` + 10 (n - 1) of each
/// material. Never above level 10, and 10 with no material at all.
[[nodiscard]] int quickLevelTarget(int level, const std::vector<HeldMaterial>& materials);

/// A figure of the piece now and after the step.
struct EquipGain {
    /// The client text of its name.
    std::string key;
    double now = 0;
    double after = 0;
};

/// The combat power, and for branches 1 to 9 the piece's main attribute.
[[nodiscard]] std::vector<EquipGain> equipGains(const EquipRecord& piece);

}  // namespace qf
