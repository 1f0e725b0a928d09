/*
 * Looks up a mine's entry in kYieldKinds by building or by resource, and turns bonus effects into
 * the percentage that hourlyYield applies.
 */
#include "script/rules/city/Yields.h"

#include <algorithm>
#include <cmath>

namespace qf {
namespace {

constexpr double kHundredPercent = 100;
/// Bonuses count in hundredths of a percent.
constexpr double kBonusPerPercent = 100;

}  // namespace

const YieldKind* yieldKindOf(BuildingType building) {
    const auto kind = std::ranges::find(kYieldKinds, building, &YieldKind::building);
    // Points into the constant table, so the caller must not free it.
    return kind == kYieldKinds.end() ? nullptr : &*kind;
}

const YieldKind* yieldKindOf(ResourceType resource) {
    const auto kind = std::ranges::find(kYieldKinds, resource, &YieldKind::resource);
    return kind == kYieldKinds.end() ? nullptr : &*kind;
}

double yieldBonusPercent(double bonusEffects, double vipEffect) {
    // Only the VIP's part is rounded: 250 and 250 give 2.5 + 3 = 5.5.
    return bonusEffects / kBonusPerPercent + std::ceil(vipEffect / kBonusPerPercent);
}

double hourlyYield(double output, double percent) {
    return output * (1 + percent / kHundredPercent);
}

}  // namespace qf
