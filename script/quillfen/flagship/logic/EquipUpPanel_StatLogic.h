#pragma once

#include "script/quillfen/flagship/control/EquipUpPanel_StatControl.h"
#include "script/quillfen/flagship/model/EquipSteps.h"

namespace qf {

/// A figure of the piece now, and in green what the step adds to it (never below 0).
class EquipUpPanel_StatLogic final : public PartLogic<EquipUpPanel_StatControl, EquipGain> {
public:
    void updateView(const EquipGain& gain) override;
};

}  // namespace qf
