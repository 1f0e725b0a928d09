#pragma once

#include <array>
#include <string_view>

#include "script/base/enum/Enum_Build.h"
#include "script/rules/city/Resources.h"

// What the mines yield an hour, which the building's panel shows, the missions count and the server pays.
namespace qf {

/// A kind of mine: the resource it yields, the effects that say how much and how much it stores, and the
/// column of the initial role that stores some before any building does.
struct YieldKind {
    BuildingType building;
    ResourceType resource;
    Effect output;  ///< An amount an hour.
    Effect capacity;
    Effect bonus;  ///< In hundredths of a percent.
    std::string_view initialLimit;
};

inline constexpr std::array kYieldKinds{
    YieldKind{BuildingType::Mine1, ResourceType::resourceA, Effect::type1, Effect::type5, Effect::type21,
              "ResourceA_limit"},
    YieldKind{BuildingType::Mine2, ResourceType::resourceB, Effect::type2, Effect::type6, Effect::type22,
              "ResourceB_limit"},
    YieldKind{BuildingType::Mine3, ResourceType::resourceC, Effect::type3, Effect::type7, Effect::type23,
              "ResourceC_limit"},
    YieldKind{BuildingType::Mine4, ResourceType::resourceD, Effect::type4, Effect::type8, Effect::type24,
              "ResourceD_limit"},
};

/// Null for a building or a resource that no mine yields.
[[nodiscard]] const YieldKind* yieldKindOf(BuildingType building);
[[nodiscard]] const YieldKind* yieldKindOf(ResourceType resource);

/// The yield bonus in percent: the bonus effects, in hundredths of a percent, as they are, and a running
/// VIP's
/// (`vip_effect_value3`, in the same unit) raised to the next whole percent. Pass 0 for a VIP that has run
/// out.
[[nodiscard]] double yieldBonusPercent(double bonusEffects, double vipEffect);

/// An hour's yield of `output` with `percent` more, unrounded: what is shown and counted is its whole part.
[[nodiscard]] double hourlyYield(double output, double percent);

}  // namespace qf
