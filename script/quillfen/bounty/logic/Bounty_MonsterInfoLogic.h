#pragma once

#include "script/quillfen/bounty/control/Bounty_MonsterInfoControl.h"
#include "script/quillfen/bounty/logic/PointCard.h"

namespace qf {

/// The player's bounty point: the raider group on guard, its strength, and the bounty. It stays open under
/// the send list.
class Bounty_MonsterInfoLogic final : public PointCard<Bounty_MonsterInfoControl, 2> {
public:
    void updateView(const PointArgs& point) override;

    void onButton_AttackClick() { send(); }
    void onButton_Attack_2Click() { send(); }
};

}  // namespace qf
