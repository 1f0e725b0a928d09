#pragma once

#include <cstdint>

// What the alliance's pay buys at its ship exchange.
namespace qf {

/// One unit costs ten times its power in pay.
inline constexpr std::int64_t kPayPerPower = 10;

/// How many units the pay covers, at most what a request can carry. None for a unit without power, whose
/// price would be nothing.
[[nodiscard]] std::int64_t mostExchanged(std::int64_t pay, std::int64_t combatPower);

}  // namespace qf
