#pragma once

#include "script/quillfen/basegain/control/BaseGainControl.h"

namespace qf {

/// Every buff of the base, by ascending id, each with the time it still runs.
class BaseGainLogic final : public Logic<BaseGainControl> {
public:
    void setView() override;
    void updateView() override;

private:
    void addRow(int buffId);
};

}  // namespace qf
