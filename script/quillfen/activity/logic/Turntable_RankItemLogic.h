#pragma once

#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/activity/control/Turntable_RankItemControl.h"

namespace qf {

/// One item's icon on its frame; whoever shows it writes the count under it.
class Turntable_RankItemLogic final : public PartLogic<Turntable_RankItemControl, int> {
public:
    void updateView(const int& itemId) override;
};

}  // namespace qf
