#pragma once

#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/FlagshipControl.h"

namespace qf {

/// The flagship building's tabs in a panel of their own, over a building card that nothing fills.
class FlagshipLogic final : public Logic<FlagshipControl> {
public:
    void setView() override;
};

}  // namespace qf
