#pragma once

#include "script/mvc/framework/control/BaseLogic.h"
#include "script/network/server2client/Role.h"
#include "script/quillfen/home/control/Message_ItemControl.h"

namespace qf {

/// One kind of push notification. A tap only asks the server; the switch moves when the new list comes.
class Message_ItemLogic final : public Logic<Message_ItemControl, WirePushSwitch> {
public:
    void updateView(const WirePushSwitch& record) override;

    void onButton_offClick();
    void onButton_onClick();

private:
    void requestStatus(int status) const;
};

}  // namespace qf
