#pragma once

#include <array>

#include "script/network/server2client/Common.h"
#include "script/quillfen/union/control/Alliance_SignControl.h"

namespace qf {

/// The seven-day sign-in calendar. Whether today is open comes from the alliance store alone: the claim face
/// stays until the server next tells the player's alliance role, and a second claim before then is the
/// server's to refuse.
class Alliance_SignLogic final : public Logic<Alliance_SignControl> {
public:
    void setView() override;
    void addSlot() override;
    void updateView() override;

    void onButton_14Click() {}
    void onScrollView_3Click() {}
    void onQianD_Y_1Click() { claim(1); }
    void onQianD_Y_2Click() { claim(2); }
    void onQianD_Y_3Click() { claim(3); }
    void onQianD_Y_4Click() { claim(4); }
    void onQianD_Y_5Click() { claim(5); }
    void onQianD_Y_6Click() { claim(6); }
    void onQianD_Y_7Click() { claim(7); }

private:
    void draw();
    void placeDays();
    void claim(int day);
    void onSigned(const CommonResultMsgMessage& answer);
    void onRefused(const Refusal& refusal);

    /// The chest of each day, from 1; 0 where the rules give none.
    std::array<int, 8> chests_{};
    int claimedChest_ = 0;
};

}  // namespace qf
