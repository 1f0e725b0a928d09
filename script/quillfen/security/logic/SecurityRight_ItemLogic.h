#pragma once

#include "script/quillfen/security/control/SecurityRight_ItemControl.h"
#include "script/stores/Profile_World.h"

namespace qf {

/// An attack on its way: who sends it, from where, and when it strikes.
class SecurityRight_ItemLogic final : public PartLogic<SecurityRight_ItemControl, BattleInfoRecord> {
public:
    void updateView(const BattleInfoRecord& attack) override;

    void onImage_portraitClick() { Profile_World::gotoWorld(attackerGalaxy_); }

private:
    int attackerGalaxy_ = 0;
};

}  // namespace qf
