#pragma once

#include "script/quillfen/rank/control/RankListInfo_ItemControl.h"
#include "script/quillfen/rank/model/RankRows.h"

namespace qf {

/// An entry of a board. A tap shows the profile of the player in it.
class RankListInfo_ItemLogic final : public PartLogic<RankListInfo_ItemControl, RankRowArgs> {
public:
    void updateView(const RankRowArgs& row) override;

    void onImage_bgClick();

private:
    void showPlace(int rank);

    WireRank entry_;
};

}  // namespace qf
