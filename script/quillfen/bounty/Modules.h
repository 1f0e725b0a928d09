#pragma once

#include "script/mvc/framework/Module.h"

namespace qf {

/// The two kinds of point that a star map reveals.
enum class PointKind { Exploration = 1, Bounty };

struct PointMenuArgs {
    PointKind infoType = PointKind::Exploration;
};

}  // namespace qf

namespace qf::modules {

inline constexpr Module<PointMenuArgs> Bounty_Menu{"Bounty_Menu", placement::kBetweenBars};
inline constexpr Module<PointMenuArgs> Explore_Menu{"Explore_Menu", placement::kBetweenBars};

}  // namespace qf::modules
