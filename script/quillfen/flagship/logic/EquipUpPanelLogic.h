#pragma once

#include "script/framework/command/Views.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/bag/Modules.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/EquipUpPanelControl.h"
#include "script/stores/EquipRecord.h"
#include "script/stores/signal/Signal_Item.h"

namespace qf {

/// The next step of one piece of equipment: a level, as many levels as the materials reach, or a class. It
/// shows the piece before and after, what the step adds and what it costs against what is held.
class EquipUpPanelLogic final : public Logic<EquipUpPanelControl, EquipPieceArgs> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const EquipPieceArgs& args) override;

    void onButton_UpClick();
    void onButton_quickUpClick();
    void onButton_upClassClick();

    /// Whether the materials of the step are all held; the three buttons follow it.
    [[nodiscard]] bool materialsHeld() const { return sureUp_; }

private:
    /// The piece as the store now holds it; null once it is gone.
    [[nodiscard]] Shared<EquipRecord> piece() const;
    void build();
    void addMaterials(const EquipRecord& piece);
    void check();
    void onResult(const CommonResultMsgMessage& answer);
    void onPieceUpdate(const Shared<EquipRecord>& piece);
    void onBagChanged(const std::vector<ItemChange>& changes);

    /// The piece last shown, as it was then.
    Shared<EquipRecord> shown_;
    bool sureUp_ = true;
    SubView<ItemIconArgs> left_;
    SubView<ItemIconArgs> right_;
};

}  // namespace qf
