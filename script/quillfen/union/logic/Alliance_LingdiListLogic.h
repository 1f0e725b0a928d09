#pragma once

#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/union/control/Alliance_LingdiListControl.h"

namespace qf {

/// The territories of the player's alliance. Any list of territories that arrives while it is open replaces
/// its rows, whoever asked for it.
class Alliance_LingdiListLogic final : public Logic<Alliance_LingdiListControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;

private:
    void fill(const LeagueBattleMarkStarInfoBackMessage& list);
};

}  // namespace qf
