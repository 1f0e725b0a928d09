#pragma once

#include "script/quillfen/pveBattle/control/Pve_RaidsInfo_Item2Control.h"

namespace qf {

/// The number of a run.
class Pve_RaidsInfo_Item2Logic final : public PartLogic<Pve_RaidsInfo_Item2Control, int> {
public:
    void updateView(const int& run) override;
};

}  // namespace qf
