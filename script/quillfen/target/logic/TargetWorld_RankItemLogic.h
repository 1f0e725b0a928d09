#pragma once

#include "script/network/server2client/Mission.h"
#include "script/quillfen/target/control/TargetWorld_RankItemControl.h"

namespace qf {

/// One player of the history ranking: the place, the name with the alliance's tag, and the points.
class TargetWorld_RankItemLogic final : public PartLogic<TargetWorld_RankItemControl, WireWorldRank> {
public:
    void updateView(const WireWorldRank& entry) override;
};

}  // namespace qf
