#pragma once

#include "script/quillfen/target/control/Target_ProgressControl.h"

namespace qf {

/// The chapters of the world target: the galaxy's points against the next chapter, and each chapter's reward.
class Target_ProgressLogic final : public PartLogic<Target_ProgressControl> {
public:
    void addCallBack() override;
    void updateView() override { updateTarget(); }

private:
    void updateTarget();
};

}  // namespace qf
