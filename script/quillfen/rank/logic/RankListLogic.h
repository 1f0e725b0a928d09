#pragma once

#include "script/quillfen/rank/control/RankListControl.h"

namespace qf {

/// The menu of the seven leaderboards.
class RankListLogic final : public Logic<RankListControl> {
public:
    void updateView() override;
};

}  // namespace qf
