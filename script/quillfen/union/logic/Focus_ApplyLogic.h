#pragma once

#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/union/control/Focus_ApplyControl.h"

namespace qf {

/// The alliance's open rallies, a row each in the server's order. Every list that arrives rebuilds them, also
/// while the fleet choice covers the screen.
class Focus_ApplyLogic final : public Logic<Focus_ApplyControl> {
public:
    void requestMsg() override;
    void addSlot() override;

private:
    void onRallies(const GetLeagueFocusListResMessage& list);
};

}  // namespace qf
