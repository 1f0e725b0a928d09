#pragma once

#include "script/base/enum/Enum_Item.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/EquipUsePanelControl.h"

namespace qf {

/// The four items of one kind (experience, energy or hull) as item rows, each used on one flagship. The panel
/// goes back once that flagship's value of the kind is full.
class EquipUsePanelLogic final : public Logic<EquipUsePanelControl, EquipUseArgs> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const EquipUseArgs& args) override;

private:
    [[nodiscard]] ItemBranch branch() const { return ItemBranch{argu().itemBranch}; }
    void addRow(const int& itemId);
    void onHeroUpdate(const Shared<HeroRecord>& hero);
    void onUseResult(int result);
};

/// The items of a flagship's bar, in the order shown; none for another branch.
[[nodiscard]] std::vector<int> flagshipItemsOf(ItemBranch branch);

}  // namespace qf
