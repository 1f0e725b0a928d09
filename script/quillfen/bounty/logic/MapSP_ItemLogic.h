#pragma once

#include "script/quillfen/bounty/Modules.h"
#include "script/quillfen/bounty/control/MapSP_ItemControl.h"

namespace qf {

/// A held item or skill in a frame that shows whether it is the chosen one.
class MapSP_ItemLogic final : public PartLogic<MapSP_ItemControl, ItemCell> {
public:
    void updateView(const ItemCell& cell) override;
    void setSelected(bool selected);

    void onImage_itembgClick();

    [[nodiscard]] const ItemCell& item() const { return cell_; }

private:
    ItemCell cell_;
};

}  // namespace qf
