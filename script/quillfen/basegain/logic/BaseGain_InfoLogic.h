#pragma once

#include "script/network/server2client/City.h"
#include "script/quillfen/basegain/control/BaseGain_InfoControl.h"

namespace qf {

/// One buff: whether it runs and for how long, and the items that start or extend it.
class BaseGain_InfoLogic final : public Logic<BaseGain_InfoControl, int> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const int& buffId) override;

private:
    void updateBuff(const WireBuff* buff);
    void onBuffChanged(const UpdateBuffMessage& buff) { updateBuff(&buff); }
    void addItem(const std::string& itemId);

    int buffId_ = 0;
};

}  // namespace qf
