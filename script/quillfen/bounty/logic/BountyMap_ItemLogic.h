#pragma once

#include "script/quillfen/bounty/control/BountyMap_ItemControl.h"

namespace qf {

/// One map of the carousel, filled with its item id. The carousel sets its count and held marker.
class BountyMap_ItemLogic final : public PartLogic<BountyMap_ItemControl, int> {
public:
    void updateView(const int& mapId) override;
};

}  // namespace qf
