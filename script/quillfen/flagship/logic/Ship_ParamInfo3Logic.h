#pragma once

#include "script/network/server2client/Hero.h"
#include "script/quillfen/flagship/control/Ship_ParamInfo3Control.h"

namespace qf {

/// A learned skill: its name and what it does.
class Ship_ParamInfo3Logic final : public PartLogic<Ship_ParamInfo3Control, WireHeroSkill> {
public:
    void updateView(const WireHeroSkill& skill) override;
};

}  // namespace qf
