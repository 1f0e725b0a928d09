#pragma once

#include "script/network/server2client/Common.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/union/control/Alliance_ReinforceControl.h"

namespace qf {

/// The alliance's open requests for reinforcement. A request made or withdrawn from here brings the list
/// anew.
class Alliance_ReinforceLogic final : public Logic<Alliance_ReinforceControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;

    void onButton_helpAllClick();

private:
    void fill(const GetRequestReinforceListBackMessage& list);
    void askForList(const CommonResultMsgMessage& result);
};

}  // namespace qf
