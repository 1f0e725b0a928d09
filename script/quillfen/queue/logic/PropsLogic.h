#pragma once

#include "script/mvc/instance/model/signal/Signal_Item.h"
#include "script/network/Long.h"
#include "script/quillfen/queue/control/PropsControl.h"

namespace qf {

struct PropsArgs {
    int itemId = 0;
    /// What the item is used on, such as a queue; 0 for the player's base.
    Long id = 0;
};

/// One line of an item list, 608 wide: uses the item, or buys one and uses that. The outcome is for its host
/// to show, from g_signal_USE_ITEM_BACK.
class PropsLogic final : public PartLogic<PropsControl, PropsArgs> {
public:
    void addSlot() override;
    void updateView(const PropsArgs& args) override;

    /// Counts down to the end of the item's effect, on the server's clock, in place of the buttons.
    void showEffectUntil(Long endTime);

    void onButton_UseClick();
    void onButton_BuyUseClick();

private:
    void onBagChanged(const std::vector<ItemChange>& changes);
    void updateItemInfo();
    void showEffect(bool running);

    PropsArgs row_;
};

/// The toast for a g_signal_USE_ITEM_BACK.
void showItemUseResult(int result);

}  // namespace qf
