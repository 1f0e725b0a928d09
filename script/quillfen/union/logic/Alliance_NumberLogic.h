#pragma once

#include "script/quillfen/union/control/Alliance_NumberControl.h"

namespace qf {

/// The bobbing pin that marks the player's own place on a chart.
class Alliance_NumberLogic final : public PartLogic<Alliance_NumberControl> {
public:
    void updateView() override;
};

}  // namespace qf
