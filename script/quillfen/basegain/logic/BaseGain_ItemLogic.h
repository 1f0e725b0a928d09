#pragma once

#include "script/network/server2client/City.h"
#include "script/quillfen/basegain/control/BaseGain_ItemControl.h"

namespace qf {

/// One buff of the list, filled with its id: its time left while it runs.
class BaseGain_ItemLogic final : public PartLogic<BaseGain_ItemControl, int> {
public:
    void addSlot() override;
    void updateView(const int& buffId) override;

    void onButton_2Click();

private:
    void updateBuff(const WireBuff* buff);
    void onBuffChanged(const UpdateBuffMessage& buff) { updateBuff(&buff); }

    int buffId_ = 0;
};

}  // namespace qf
