#pragma once

#include "script/quillfen/union/control/Alliance_Upgrade_ItemControl.h"

namespace qf {

/// One of the four things that a higher level brings, by its number. It takes no taps.
class Alliance_Upgrade_ItemLogic final : public PartLogic<Alliance_Upgrade_ItemControl, int> {
public:
    void setView() override { view->Button_1->setVisible(false); }
    void updateView(const int& effect) override;
};

}  // namespace qf
