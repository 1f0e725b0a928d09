#pragma once

#include "script/network/server2client/Common.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/union/control/Alliance_ApplyControl.h"

namespace qf {

/// The requests to join the player's alliance, and the switch between its two ways of taking members. The
/// server decides who may approve or switch.
class Alliance_ApplyLogic final : public Logic<Alliance_ApplyControl> {
public:
    void requestMsg() override;
    void addSlot() override;
    void updateView() override { showJoinWay(); }

    void onImage_17Click();

private:
    void showJoinWay();
    void updateList(const GetJoinRolesBackMessage& roles);
    void askToApprove(const WireJoinRole& role);
    void onMessageResult(const CommonResultMsgMessage& answer);
    void onApproveResult(const CommonResultMsgMessage& answer);
};

}  // namespace qf
