#pragma once

#include "script/network/Long.h"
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

}  // namespace qf
