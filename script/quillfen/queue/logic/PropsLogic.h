#pragma once

#include "script/network/Long.h"
#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/queue/control/PropsControl.h"
#include "script/stores/signal/Signal_Item.h"

namespace qf {

/// One line of an item list, 608 wide: uses the item, or buys one and uses that. The screen that holds the
/// line shows the outcome.
class PropsLogic final : public PartLogic<PropsControl, PropsArgs> {
public:
    void addSlot() override;
    void updateView(const PropsArgs& args) override;

    void onButton_UseClick();
    void onButton_BuyUseClick();

private:
    void onBagChanged(const std::vector<ItemChange>& changes);
    void updateItemInfo();
    void showEffectUntil(Long endTime);
    void showEffect(bool running);

    PropsArgs row_;
};

}  // namespace qf
