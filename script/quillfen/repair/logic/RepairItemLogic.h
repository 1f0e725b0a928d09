#pragma once

#include "script/quillfen/repair/control/RepairItemControl.h"
#include "script/stores/Profile_Repair.h"

namespace qf {

struct RepairItemArgs {
    Shared<RepairRecord> ships;
    /// Hears their id when the cell is tapped.
    Callback<void(Long)> onTap;
};

/// The damaged ships of one design, as a cell that can be picked. Its panel keeps what is picked.
class RepairItemLogic final : public PartLogic<RepairItemControl, RepairItemArgs> {
public:
    void updateView(const RepairItemArgs& args) override;
    void showPicked(bool picked) { view->Button_4->setBright(!picked); }

    void onButton_4Click();

private:
    RepairItemArgs row_;
};

}  // namespace qf
