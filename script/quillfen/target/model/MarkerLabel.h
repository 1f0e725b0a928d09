#pragma once

namespace qf {

/// How far a label of `width`, centred at `at`, moves along its line to lie between `low` and `high`; a label
/// wider than that room keeps its left edge at `low`.
[[nodiscard]] constexpr double shiftIntoSpan(double at, double width, double low, double high) {
    const double left = at - width / 2;
    if (left < low || width > high - low) return low - left;
    const double right = at + width / 2;
    return right > high ? high - right : 0;
}

}  // namespace qf
