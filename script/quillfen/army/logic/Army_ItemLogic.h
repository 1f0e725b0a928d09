#pragma once

#include "script/quillfen/army/Modules.h"
#include "script/quillfen/army/control/Army_ItemControl.h"

namespace qf {

/// A fleet's row: its name, flagship, the tons its ships weigh against what the flagship carries, its state
/// and its place in the list. Taps go to the list's container around it.
class Army_ItemLogic final : public PartLogic<Army_ItemControl, FleetRow> {
public:
    void addSlot() override;
    void updateView(const FleetRow& row) override;

private:
    void updateArmyBack();
    void setLabelBMFont(std::size_t number);

    FleetRow row_;
};

}  // namespace qf
