#pragma once

#include "script/quillfen/union/control/FocusControl.h"

namespace qf {

/// Whether to start a rally. Either answer closes it and the star panels under it; a yes leads on to the
/// fleets to start the rally with, from the home galaxy.
class FocusLogic final : public Logic<FocusControl> {
public:
    void onButton_CloseClick();
    void onButton_querenClick();
};

}  // namespace qf
