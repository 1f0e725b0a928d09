#pragma once

#include "script/quillfen/packs/control/PacksCon_ItemControl.h"
#include "script/quillfen/packs/model/RechargeDays.h"

namespace qf {

/// A day of the continuous recharge, drawn anew with each fill.
class PacksCon_ItemLogic final : public PartLogic<PacksCon_ItemControl, RechargeDay> {
public:
    void updateView(const RechargeDay& day) override;
};

}  // namespace qf
