#pragma once

#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/activity/control/Turntable_RuleControl.h"

namespace qf {

/// The wheel's rules, which a touch anywhere closes.
class Turntable_RuleLogic final : public Logic<Turntable_RuleControl> {
public:
    void updateView() override;
};

}  // namespace qf
