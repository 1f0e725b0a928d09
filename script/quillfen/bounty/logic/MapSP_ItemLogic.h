#pragma once

#include "script/quillfen/bounty/Modules.h"
#include "script/quillfen/bounty/control/MapSP_ItemControl.h"

namespace qf {

/// A held item or skill in a frame that shows whether it is the chosen one, as its host fills it.
class MapSP_ItemLogic final : public PartLogic<MapSP_ItemControl, ItemCell> {
public:
    void updateView(const ItemCell& cell) override;

    void onImage_itembgClick();

private:
    ItemCell cell_;
};

}  // namespace qf
