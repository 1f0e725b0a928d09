#pragma once

#include "script/quillfen/flagship/control/EquipUpPanel_ItemControl.h"
#include "script/stores/signal/Signal_Item.h"

namespace qf {

/// One material of a step: what is needed against what is held.
struct MaterialCell {
    int itemId = 0;
    int need = 0;
    /// Shows the counts only: it takes no tap and does not follow the bag.
    bool inert = false;
};

/// A material of an equipment step: its icon and name, the count held in red while short, and a tap that
/// opens the merge of that material.
class EquipUpPanel_ItemLogic final : public PartLogic<EquipUpPanel_ItemControl, MaterialCell> {
public:
    void addSlot() override;
    void updateView(const MaterialCell& cell) override;

    void onButton_iconClick() { openMerge(); }
    void onButton_18Click() { openMerge(); }

private:
    void draw();
    void openMerge();
    void onBagChanged(const std::vector<ItemChange>& changes);

    MaterialCell cell_;
};

}  // namespace qf
