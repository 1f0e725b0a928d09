#pragma once

#include "script/network/server2client/Common.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/union/control/Alliance_JoinControl.h"

namespace qf {

/// The first page of the alliances, or those found by name, with a row each to apply to.
class Alliance_JoinLogic final : public Logic<Alliance_JoinControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;

    void onButton_zyorshClick();

private:
    void onFound(const GetLeagueListBackMessage& list);
    void showList(const GetLeagueListBackMessage& list);
    void addRow(const WireLeague& league);
    void onResult();
    void onRefused(const Refusal& refusal);
};

}  // namespace qf
