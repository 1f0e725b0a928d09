#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Shared.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/bounty/Modules.h"
#include "script/quillfen/bounty/control/Bounty_MapControl.h"
#include "script/stores/Profile_Item.h"

namespace qf {

class ScrollPageView;

/// Every map of one kind in a carousel, with how many the player holds. A held map finds a point; any map
/// leads to its synthesis. It reads the bag once, when it opens.
class Bounty_MapLogic final : public Logic<Bounty_MapControl, PointMenuArgs> {
public:
    void setView() override;
    void updateView(const PointMenuArgs& args) override;

    void onButton_lClick();
    void onButton_rClick();
    void onButton_confirmClick();
    void onButton_hcClick();

private:
    void showInfo(int page);
    void onGenerated(const CommonResultMsgMessage& answer);

    PointKind infoType_ = PointKind::Exploration;
    std::vector<int> maps_;
    std::map<int, Shared<ItemRecord>> held_;
    int shown_ = 0;
    ScrollPageView* carousel_ = nullptr;
};

}  // namespace qf
