#pragma once

#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/control/Alliance_Shop_ItemControl.h"

namespace qf {

struct AllianceGoodFill {
    AllianceGood good;
    /// The shop's, which opens the pop-up that closes with it.
    Callback<void(const AllianceGood&)> onOpen;
};

/// One good: its name, icon and price, on the first tab what is left of it, and a lock while the alliance's
/// level is below the good's.
class Alliance_Shop_ItemLogic final : public PartLogic<Alliance_Shop_ItemControl, AllianceGoodFill> {
public:
    void updateView(const AllianceGoodFill& fill) override;

    void onButton_1Click() { fill_.onOpen(fill_.good); }
    void setRemain(int remainNum);

private:
    AllianceGoodFill fill_;
};

}  // namespace qf
