#pragma once

#include <string>

#include "script/stores/GalaxyRecord.h"

// What the panels of a beacon and of a territory's stars say of the contest for them.
namespace qf {

/// How often the panels count down: the beacon's, and the territory's.
inline constexpr double kBeaconTick = 0.99;
inline constexpr double kTowerTick = 0.95;

enum class ContestPanel { Beacon, Territory };

/// The text of a contest's state; empty for a state that has none.
[[nodiscard]] std::string contestStateText(State_Enum state, ContestPanel panel);

/// What a countdown shows once the time has passed.
enum class CountdownEnd { Empty, Zero };

/// The time left until `lostTime`, by the server's clock: "59:59", or "01:00:05" with hours.
[[nodiscard]] std::string countdownText(Long lostTime, CountdownEnd end);

/// A tenth of a buff's hundredths, as the player reads a percentage: 1500 gives "15", 250 "2.5".
[[nodiscard]] std::string buffPercent(double hundredths);

}  // namespace qf
