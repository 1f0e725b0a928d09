#pragma once

#include <string_view>
#include <vector>

// Conventions of the sheets that several features read.
namespace qf::sandbox {

/// The one row of Player_initial_role.
inline constexpr int kInitialRole = 1;

/// A building or a technology at a level, as the level sheets key it.
struct Levelled {
    static constexpr int kStride = 1000;

    int id{};
    int level{};

    [[nodiscard]] static constexpr Levelled fromKey(int key) { return {key / kStride, key % kStride}; }
    [[nodiscard]] constexpr int key() const { return id * kStride + level; }
};

/// The ids in a cell such as "101|102". Zeros, and pieces that are no number, are left out.
[[nodiscard]] std::vector<int> idList(std::string_view cell);

}  // namespace qf::sandbox
