#pragma once

#include "script/quillfen/target/control/Target_World_Page1Control.h"

namespace qf {

/// The stages of the world target: the galaxy's points on the bar of the current branch's stages, the
/// player's rank, the world missions, and the stage and rank rewards.
class Target_World_Page1Logic final : public PartLogic<Target_World_Page1Control> {
public:
    void addCallBack() override;
    void updateView() override { updateTarget(); }

private:
    void updateTarget();
};

}  // namespace qf
