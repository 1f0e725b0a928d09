#pragma once

#include <optional>

#include "script/component/CountSlider.h"
#include "script/quillfen/ship/Modules.h"
#include "script/quillfen/ship/control/Drawing_PopControl.h"

namespace qf {

class ScrollPageView;

/// The designer's part picker for one slot: a carousel of the parts that the slot may take, the shown
/// part's figures, and its count within the load that the other slots leave. Nothing changes before confirm,
/// which answers the designer once and closes.
class Drawing_PopLogic final : public Logic<Drawing_PopControl, PartPick> {
public:
    void setView() override;
    void updateView(const PartPick& pick) override;

    void onImage_selectShipBgClick();
    void onButton_upClick();
    void onButton_downClick();
    void onButton_confirmClick();

    /// The chosen count.

private:
    void updateInfo();
    void showWeaponLines(const ShipPart& part);
    void setNum(std::int64_t count);
    void onTyped(EditEvent event);

    PartPick pick_;
    /// The places in the lent list of the parts that may go into the slot, one a page.
    std::vector<std::size_t> candidates_;
    /// Nothing until the first part has been shown.
    std::optional<std::size_t> selectedPart_;
    double cansUseTonnage_ = 0;
    CountSlider count_;
    ScrollPageView* carousel_ = nullptr;
};

}  // namespace qf
