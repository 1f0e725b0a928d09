#pragma once

#include "script/quillfen/bag/control/Bag_ItemControl.h"
#include "script/stores/Profile_Item.h"

namespace qf {

struct BagRowArgs {
    Shared<ItemRecord> item;
    /// Hears the item's id.
    Callback<void(int)> onTap;
};

/// One kind of item in the bag, with its count.
class Bag_ItemLogic final : public PartLogic<Bag_ItemControl, BagRowArgs> {
public:
    void updateView(const BagRowArgs& row) override;

    void onImage_bgClick();

private:
    BagRowArgs row_;
};

}  // namespace qf
