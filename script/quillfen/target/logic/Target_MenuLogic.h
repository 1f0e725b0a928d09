#pragma once

#include "script/quillfen/target/control/Target_MenuControl.h"

namespace qf {

/// The way into the world target, the personal target and the medal shop. The home's queue list slides away
/// while it is open.
class Target_MenuLogic final : public Logic<Target_MenuControl> {
public:
    void setView() override;
    void updateView() override;
    void destoryModule() override;

    void onButton_14Click();
    void onButton_15Click();
    void onButton_16Click();

private:
    bool shown_ = false;
};

}  // namespace qf
