#pragma once

#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/control/Alliance_ShipConvert_ItemControl.h"

namespace qf {

struct ExchangeUnitFill {
    ExchangeUnit unit;
    /// The unit list's, which opens the pop-up that closes with it.
    Callback<void(const ExchangeUnit&)> onOpen;
};

/// One unit: its picture and name, and how many the alliance holds once it holds it.
class Alliance_ShipConvert_ItemLogic final
    : public PartLogic<Alliance_ShipConvert_ItemControl, ExchangeUnitFill> {
public:
    void updateView(const ExchangeUnitFill& fill) override;

    void onPanel_BgClick() { fill_.onOpen(fill_.unit); }

private:
    ExchangeUnitFill fill_;
};

}  // namespace qf
