#pragma once

#include "script/network/server2client/Common.h"
#include "script/quillfen/packs/control/Packs_ActivationControl.h"

namespace qf {

/// Sends a typed gift code as it stands. A code is taken with 0, which closes the panel; any other code
/// leaves it open with what was typed.
class Packs_ActivationLogic final : public Logic<Packs_ActivationControl> {
public:
    void onButton_tjClick();

private:
    void onTaken();
    void onRefused(const Refusal& refusal);
};

}  // namespace qf
