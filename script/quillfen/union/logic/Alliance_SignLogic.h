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

    /// Claims the chest of a day of the cycle, from 1.
    void claim(int day);

private:
    void draw();
    void placeDays();
    void onSigned(const CommonResultMsgMessage& answer);
    void onRefused(const Refusal& refusal);

    /// The chest of each day, from 1; 0 where the rules give none.
    std::array<int, 8> chests_{};
    int claimedChest_ = 0;
};

}  // namespace qf
