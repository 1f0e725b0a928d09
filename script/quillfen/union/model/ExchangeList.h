#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "script/base/enum/Enum_Ship.h"
#include "script/network/Long.h"
#include "script/rules/union/Exchange.h"

namespace qf {

// The alliance's ship exchange: which flagships and ships it lists, what one of each is worth, and how many
// the alliance's pay covers. None needs a screen.

/// The categories in the order of the exchange's list.
inline constexpr std::array kExchangeCategories{UnionShipType::UnionHero, UnionShipType::UnionType6,
                                                UnionShipType::UnionType7, UnionShipType::UnionType8,
                                                UnionShipType::UnionType9};

/// One flagship or ship design of the exchange, and how many of it the alliance holds.
struct ExchangeUnit {
    int id = 0;  ///< The row of the flagship or design sheet.
    bool isHero = false;
    Long num = 0;
    /// The alliance holds the unit: a flagship of it, or a stock entry for the design, even one of 0.
    bool Unlock = false;
};

/// Every unit of a category, by ascending id, with what the alliance's stores hold of each.
[[nodiscard]] std::vector<ExchangeUnit> exchangeUnits(UnionShipType category);

/// The exchange's categories' pictures and names: "lianmengjianchuan_" and the kind.
[[nodiscard]] std::string categoryArt(UnionShipType category);
[[nodiscard]] std::string categoryTitle(UnionShipType category);

/// The stats of a unit, in the order in which its stat boxes are filled.
enum class ExchangeStat { Light, kinetic, Missile, Air, Air_Action, Armor, Shield, AirDefense, AntiMissile };
inline constexpr std::size_t kExchangeStats = 9;

struct UnitWorth {
    [[nodiscard]] std::int64_t& at(ExchangeStat stat) { return stats[static_cast<std::size_t>(stat)]; }
    [[nodiscard]] std::int64_t of(ExchangeStat stat) const { return stats[static_cast<std::size_t>(stat)]; }

    std::array<std::int64_t, kExchangeStats> stats{};
    std::int64_t combatPower = 0;
    std::string icon;  ///< The sheet's icon name, without path.
};

/// A flagship: its base power, and its equipment at the first level.
[[nodiscard]] UnitWorth flagshipWorth(int heroId);
/// A ship design: the sum of its parts, each as many times as fitted.
[[nodiscard]] UnitWorth shipWorth(int templateId);

/// The icon of a design's first part, as the sheet names it.
[[nodiscard]] std::string shipIcon(int templateId);

/// Those stats above 0 that fit in `room` boxes, in order.
[[nodiscard]] std::vector<ExchangeStat> shownStats(const UnitWorth& worth, std::size_t room);
[[nodiscard]] std::string statLabelKey(ExchangeStat stat);
[[nodiscard]] std::string statIcon(ExchangeStat stat);

}  // namespace qf
