#pragma once

#include "script/component/CountSlider.h"
#include "script/quillfen/bag/control/ItemuseControl.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/signal/Signal_Item.h"

namespace qf {

/// The line that opens under a row of the bag: chooses how many to use, and uses them. The bag shows the
/// outcome, also when the last one used took this line away. Filled with the store's own record, which
/// follows the count.
class ItemuseLogic final : public PartLogic<ItemuseControl, Shared<ItemRecord>> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const Shared<ItemRecord>& item) override;

    void onButton_UseClick();

    [[nodiscard]] std::int64_t chosen() const { return count_.count(); }

    /// The chosen count.

private:
    [[nodiscard]] bool isMaterial() const;
    void startAtOne();
    void showCount(std::int64_t count);
    void onBagChanged(const std::vector<ItemChange>& changes);

    Shared<ItemRecord> item_;
    CountSlider count_;
};

}  // namespace qf
