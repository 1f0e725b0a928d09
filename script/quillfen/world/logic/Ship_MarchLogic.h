#pragma once

#include "script/network/server2client/Common.h"
#include "script/quillfen/world/control/Ship_MarchControl.h"

namespace qf {

/// The player's fleets under way, each counting down to the end of its march. It rebuilds on every fleet
/// update, and tells the result of any recall.
class Ship_MarchLogic final : public Logic<Ship_MarchControl> {
public:
    void requestMsg() override;
    void addSlot() override;
    void updateView() override;

    void updateList();
    void refreshListView();
    void onGoBattleResult(const CommonResultMsgMessage& result);
};

}  // namespace qf
