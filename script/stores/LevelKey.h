#pragma once

#include <cstdint>

namespace qf {

/// A building or a technology at one level. Sheets and requirements write the pair as id x 1000 + level.
struct LevelKey {
    static constexpr int kLevelsPerId = 1000;

    int id = 0;
    int level = 0;

    [[nodiscard]] static constexpr LevelKey split(int key) {
        return {key / kLevelsPerId, key % kLevelsPerId};
    }
    [[nodiscard]] constexpr std::int64_t key() const { return std::int64_t{id} * kLevelsPerId + level; }
};

}  // namespace qf
