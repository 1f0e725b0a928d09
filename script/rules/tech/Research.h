#pragma once

#include <array>
#include <optional>

#include "script/network/Long.h"
#include "script/rules/city/Resources.h"
#include "script/sheets/Cfg2Profile.h"

// The technology trees, what finishing a research at once costs, and the server's answers to a research.
namespace qf {

/// The technology trees; the last two are the alliance's.
enum class TecType { Production = 1, Weapon, Defense, UnionShip, UnionBattle };

/// Alliance technologies have base ids 700 to 799, and are paid from the alliance's stock.
[[nodiscard]] constexpr bool isAllianceTech(int techId) {
    return techId >= 700 && techId <= 799;
}

/// Only the city's trees can be researched at once.
[[nodiscard]] constexpr bool hasInstantResearch(TecType kind) {
    return kind == TecType::Production || kind == TecType::Weapon || kind == TecType::Defense;
}

/// The row of the factor sheet whose `coeffic_1` is the diamonds that a second of research costs at once.
inline constexpr int kInstantPriceRow = 2;

/// What finishing `seconds` of research at once costs in gold, rounded up.
[[nodiscard]] Long instantResearchPrice(const Cfg2Profile_Coeffic_Coeffic& factors, double seconds);

/// How researching a level comes out; the server's codes.
enum class LevelUpTechResult {
    Ok = 1,
    UnknownTech,
    AtLevelLimit,
    RequirementsUnmet,
    QueueBusy,
    TooPoor,
    NoGold,
    NotInAlliance,
    NoPermission,
};

/// The two ways to research.
enum class LevelUpTechType { Normal = 1, Instant };

/// A research as the order finds it. An alliance's technology is paid from the alliance's stock, by a
/// member whose post allows it.
struct ResearchAsk {
    int level = 0;  ///< The level that the research reaches.
    int levelLimit = 0;
    bool requirementsMet = false;
    bool instantAllowed = false;  ///< The tree can be researched at once.
    bool ofAlliance = false;
    bool member = false;
    bool permitted = false;
};

/// A research's price runs over resources A to D, then the three research resources.
using ResearchPayment = Payment<7>;

/// The first reason to refuse a research, in the order the server checks them, or nothing. The tech card
/// asks it before it lets the player order, and the server again before it starts the research.
[[nodiscard]] constexpr std::optional<LevelUpTechResult> unaffordedResearch(const ResearchAsk& ask,
                                                                            const ResearchPayment& payment) {
    using enum LevelUpTechResult;
    if (ask.level > ask.levelLimit) return AtLevelLimit;
    if (!ask.requirementsMet || (payment.atOnce && !ask.instantAllowed)) return RequirementsUnmet;
    if (!payment.atOnce && ask.ofAlliance && !ask.member) return NotInAlliance;
    if (!payment.atOnce && ask.ofAlliance && !ask.permitted) return NoPermission;
    if (const auto lacking = shortfallOf(payment)) {
        return ShortfallCodes{.queue = QueueBusy, .gold = NoGold, .resources = TooPoor}(*lacking);
    }
    return std::nullopt;
}

}  // namespace qf
