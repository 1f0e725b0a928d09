#pragma once

#include "script/network/server2client/Common.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/quillfen/pveBattle/control/Pve_BoxInfoControl.h"

namespace qf {

class ListView;

/// Puts a reward cell for each item on the list, each with its count under it as "x3".
void addRewardCells(ListView& list, const std::vector<std::pair<int, double>>& items);

/// What a chapter's star box holds, and its claim once the chapter has the stars.
class Pve_BoxInfoLogic final : public Logic<Pve_BoxInfoControl, StarBoxArgument> {
public:
    void updateView(const StarBoxArgument& box) override;

    void onButton_lqClick();

private:
    void onClaimed();
    [[nodiscard]] int chestId() const;
};

}  // namespace qf
