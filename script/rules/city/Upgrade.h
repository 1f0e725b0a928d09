#pragma once

#include <array>
#include <optional>

#include "script/base/enum/Enum_Build.h"
#include "script/rules/city/Resources.h"

// What refuses an order to place a building or raise it a level: the card asks it before it sends the
// order, and the server again before it takes it, so that both refuse the same order for the same reason.
namespace qf {

/// The building and the city as the order finds them.
struct UpgradeAsk {
    int level = 0;  ///< 0 for a building yet to be placed.
    int levelLimit = 0;
    int ofKind = 0;  ///< The city's buildings of the kind.
    int kindLimit = 0;
    bool requirementsMet = false;
};

/// The first reason to refuse the order, in the order the server checks them, or nothing. Gold at once
/// pays for everything but the building's own limits: neither the queue nor the resources count then.
[[nodiscard]] constexpr std::optional<LevelUpBuildingBack> unaffordedUpgrade(const UpgradeAsk& ask,
                                                                             const Payment<4>& payment) {
    using enum LevelUpBuildingBack;
    if (ask.level >= ask.levelLimit) return AtLevelLimit;
    if (ask.level == 0 && ask.ofKind >= ask.kindLimit) return TooMany;
    if (!ask.requirementsMet) return RequirementsUnmet;
    if (const auto lacking = shortfallOf(payment)) {
        return ShortfallCodes{.queue = QueueBusy, .gold = NoGold, .resources = ResourcesShort}(*lacking);
    }
    return std::nullopt;
}

}  // namespace qf
