#pragma once

#include <string>

#include "script/stores/Profile_Rank.h"

namespace qf {

/// An entry of a board, held with the answer that it came in, and the board, which decides how it reads.
struct RankRowArgs {
    Shared<WireRank> entry;
    RankType board = RankType::BATTLE_PORER;
};

/// The three ways in which boards name their entries.
enum class RankGroup { Players, Flagships, Alliances };
[[nodiscard]] RankGroup groupOf(RankType board);

/// The entry's two lines.
struct RankLines {
    std::string first;
    std::string second;
};
[[nodiscard]] RankLines linesOf(const RankRowArgs& row);

/// The places that have a picture of their own.
[[nodiscard]] bool hasPlacePicture(int rank);

}  // namespace qf
