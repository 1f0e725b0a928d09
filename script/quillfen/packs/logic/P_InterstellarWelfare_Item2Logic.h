#pragma once

#include "script/quillfen/packs/control/P_InterstellarWelfare_Item2Control.h"
#include "script/quillfen/packs/model/ChestItems.h"

namespace qf {

/// A line of a gift card's contents: "x5", with no space.
class P_InterstellarWelfare_Item2Logic final
    : public PartLogic<P_InterstellarWelfare_Item2Control, ChestItem> {
public:
    void updateView(const ChestItem& item) override;
};

}  // namespace qf
