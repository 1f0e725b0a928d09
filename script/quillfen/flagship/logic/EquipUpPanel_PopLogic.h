#pragma once

#include <optional>

#include "script/network/server2client/Common.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/EquipUpPanel_PopControl.h"
#include "script/rules/flagship/Recipes.h"

namespace qf {

/// The merge of lower equipment materials into the one that their recipe makes. Four slots show the lower
/// units held; the merge plays its effect, then the pop closes.
class EquipUpPanel_PopLogic final : public Logic<EquipUpPanel_PopControl, EquipUpArgs> {
public:
    void setView() override;
    void updateView(const EquipUpArgs& args) override;

    void onButton_hcClick();
    void onButton_confirmClick() { closePop(); }
    void onImage_selectShipBgClick() { closePop(); }

    /// Whether every lower material is held as many times as the recipe takes.
    [[nodiscard]] bool enough() const { return needEnough_; }
    [[nodiscard]] std::optional<int> targetItemId() const;

private:
    void closePop();
    void onResult();
    void onRefused(const Refusal& refusal);
    void onMerged();

    std::optional<Recipe> recipe_;
    bool needEnough_ = false;
    /// From the request until the effect has ended: a second merge waits for the first.
    bool busy_ = false;
};

}  // namespace qf
