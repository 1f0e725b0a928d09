#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "script/rules/flagship/Feeding.h"
#include "script/stores/HeroRecord.h"
#include "script/stores/RecordTable.h"

// What feeding flagships to another gives, and which flagships a star-up gives up, for display. The server
// decides; these only preview it.
namespace qf {

/// The ids of `materials`, in their places of a request that takes `Places` of them; the rest are 0.
template <std::size_t Places>
[[nodiscard]] std::array<Long, Places> materialPlaces(const std::vector<Long>& materials) {
    std::array<Long, Places> placed{};
    std::copy_n(materials.begin(), std::min(materials.size(), Places), placed.begin());
    return placed;
}

/// The experience that the materials give the target: each its `canAddExp`, less `kLossPerStar` of it for
/// every star that it has fewer than the target.
[[nodiscard]] double feedExperience(const HeroRecord& target, const Records<HeroRecord>& materials);

struct LevelReached {
    int level = 0;
    double leftover = 0;
};

/// The level that `gained` experience lifts a flagship to from `level` and `exp`, never above `cap` nor past
/// a level without a row; what lies beyond stays in the leftover.
[[nodiscard]] LevelReached reachedLevel(int level, double exp, int cap, double gained);

/// Hero_Exp of a level: what it takes to reach the next; 0 for a level without a row.
[[nodiscard]] double experienceOfLevel(int level);

/// The free training flagships other than the target, the fewest stars and the lowest level first, six at
/// most.
[[nodiscard]] std::vector<Long> autoPick(Long targetId, const Records<HeroRecord>& heroes);

/// Every other flagship of the target's template, in any state, the lowest level first.
[[nodiscard]] Records<HeroRecord> copiesOf(const HeroRecord& target, const Records<HeroRecord>& heroes);

/// The target as it would be at its next star: the next template's name, picture, star and first equipment at
/// level 1, at the target's level and experience, marked as a preview, whose pieces are keyed by their
/// places. Nothing is asked of the server for it. Null when the template has no next star.
[[nodiscard]] Shared<HeroRecord> starUpPreview(const HeroRecord& target);

/// The bar's end after a level-up, in percent: above 100 it shows 98, and a level without a row shows 0.
[[nodiscard]] double levelUpEndPercent(double exp, int level);

}  // namespace qf
