#pragma once

#include <optional>
#include <string>

#include "script/quillfen/rank/control/RankListInfo_ItemControl.h"
#include "script/quillfen/rank/model/RankRows.h"

namespace qf {

/// An entry of a board. A tap shows the profile of the player in it.
class RankListInfo_ItemLogic final : public PartLogic<RankListInfo_ItemControl, RankRowArgs> {
public:
    void updateView(const RankRowArgs& row) override;

    void onImage_bgClick();

private:
    void showGroup(RankGroup group);
    void showPlace(int rank);

    /// Whose profile a tap shows.
    Long roleId_ = 0;
    std::string roleName_;
    /// What the row shows of its board and place, so that filling it again reads none of the nodes that stay
    /// as they are: a long board's rows were filled long before and have left the cache.
    std::optional<RankGroup> group_;
    std::optional<bool> pictured_;
};

}  // namespace qf
