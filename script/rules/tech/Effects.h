#pragma once

#include <optional>

#include "script/base/enum/Enum_Build.h"
#include "script/rules/tech/Research.h"

// The effects that the rules read by name: what each bonus of the buildings, the research and the buffs
// shortens or raises. Both the screens that show a figure and the server that makes it key it by these.
namespace qf {

/// Shortens construction and demolition.
inline constexpr Effect kConstructionTime = Effect::type25;
/// Speeds up repairs.
inline constexpr Effect kRepairSpeed = Effect::type26;

/// The effect that shortens the research of a tree; none for the alliance's trees.
[[nodiscard]] constexpr std::optional<Effect> researchTimeEffect(TecType tree) {
    switch (tree) {
        case TecType::Production: return Effect::type27;
        case TecType::Weapon: return Effect::type28;
        case TecType::Defense: return Effect::type29;
        default: return std::nullopt;
    }
}

}  // namespace qf
