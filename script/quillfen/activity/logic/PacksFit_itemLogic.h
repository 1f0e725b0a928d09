#pragma once

#include <optional>

#include "script/quillfen/activity/control/PacksFit_itemControl.h"
#include "script/quillfen/activity/model/Rankings.h"

namespace qf {

/// A band that its row fills its rewards from; a row without one leaves them to its owner.
struct PacksFitRow {
    rankings::Ranking ranking{};
    std::optional<rankings::Band> band;
};

/// A band of a ranking. Its owner sets the medal or the badge.
class PacksFit_itemLogic final : public PartLogic<PacksFit_itemControl, PacksFitRow> {
public:
    void updateView(const PacksFitRow& row) override;
};

}  // namespace qf
