#pragma once

#include "script/quillfen/bag/Modules.h"
#include "script/quillfen/bag/control/ItemIconControl.h"

namespace qf {

/// An item or a piece of equipment in its quality frame, with a count and a tap if the host wants them. The
/// host may fill it again at any time.
class ItemIconLogic final : public PartLogic<ItemIconControl, ItemIconArgs> {
public:
    void updateView(const ItemIconArgs& args) override;

    void onButton_iconClick() { callback_(); }

private:
    Callback<void()> callback_;
};

}  // namespace qf
