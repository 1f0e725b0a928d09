#pragma once

#include "script/quillfen/target/control/Target_ItemControl.h"

namespace qf {

struct TargetRewardArgs {
    int goalId = 0;
    /// Whether the player has reached it, by the host's measure.
    bool reached = false;
};

/// A goal's reward, what it needs, and whether it is reached.
class Target_ItemLogic final : public PartLogic<Target_ItemControl, TargetRewardArgs> {
public:
    void updateView(const TargetRewardArgs& reward) override;
};

}  // namespace qf
