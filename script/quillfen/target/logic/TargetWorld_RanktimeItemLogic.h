#pragma once

#include <optional>

#include "script/network/server2client/Mission.h"
#include "script/quillfen/target/control/TargetWorld_RanktimeItemControl.h"

namespace qf {

/// When the ranked period of the history ranking began. Without an entry it keeps the layout's text.
class TargetWorld_RanktimeItemLogic final
    : public PartLogic<TargetWorld_RanktimeItemControl, std::optional<WireWorldRank>> {
public:
    void updateView(const std::optional<WireWorldRank>& entry) override;
};

}  // namespace qf
