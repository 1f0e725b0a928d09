#pragma once

#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/union/control/Focus_Apply_ItemControl.h"

namespace qf {

/// One rally: its starter, target, fleets against what it holds, and its countdown, with a join while the
/// player may. The countdown is the row's, and ends with it.
class Focus_Apply_ItemLogic final : public PartLogic<Focus_Apply_ItemControl, WireLeagueFocus> {
public:
    void updateView(const WireLeagueFocus& rally) override;

    void onButton_PZClick();

private:
    void showTarget();
    void showJoin();
    void startCountDown();

    WireLeagueFocus rally_;
};

}  // namespace qf
