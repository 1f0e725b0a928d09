#pragma once

#include "script/quillfen/bounty/control/Bounty_MineInfoControl.h"
#include "script/quillfen/bounty/logic/PointCard.h"

namespace qf {

/// The player's exploration point: its effect, the resources that it yields and its loot.
class Bounty_MineInfoLogic final : public PointCard<Bounty_MineInfoControl, 1> {
public:
    void updateView(const PointArgs& point) override;

    void onButton_AttackClick() { sendAndClose(); }
    void onButton_Attack_2Click() { sendAndClose(); }

private:
    void sendAndClose();
};

}  // namespace qf
