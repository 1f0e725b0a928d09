#pragma once

#include "script/framework/control/BaseLogic.h"
#include "script/network/server2client/Role.h"
#include "script/quillfen/home/control/Message_ItemControl.h"

namespace qf {

/// One kind of push notification. A tap only asks the server; the switch moves when the new list comes.
class Message_ItemLogic final : public PartLogic<Message_ItemControl, WirePushSwitch> {
public:
    void updateView(const WirePushSwitch& record) override;

    void onButton_offClick();
    void onButton_onClick();

private:
    int messagePushType_ = 0;
    void requestStatus(int status) const;
};

}  // namespace qf
