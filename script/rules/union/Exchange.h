#pragma once

#include <cstdint>

#include "script/sheets/Cfg2Profile.h"

// What the alliance's pay buys at its ship exchange.
namespace qf {

/// Equipment of a branch from this one on fights with no stat of its own, and has no levels.
inline constexpr int kFirstUnstatedBranch = 10;

/// A flagship's power: its own, and that of its equipment at the first level.
[[nodiscard]] std::int64_t flagshipPower(const Cfg2Profile& sheets, int heroId);
/// A ship design's power: the sum of its parts, each as many times as fitted.
[[nodiscard]] std::int64_t shipPower(const Cfg2Profile& sheets, int templateId);

/// One unit costs ten times its power in pay.
inline constexpr std::int64_t kPayPerPower = 10;

/// How many units the pay covers, at most what a request can carry. None for a unit without power, whose
/// price would be nothing.
[[nodiscard]] std::int64_t mostExchanged(std::int64_t pay, std::int64_t combatPower);

}  // namespace qf
