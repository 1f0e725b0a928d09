#pragma once

#include "script/framework/control/BaseLogic.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/home/control/Message_InformControl.h"
#include "script/quillfen/home/logic/Message_ItemLogic.h"

namespace qf {

/// The switches for push notifications. The server keeps them, and each list that it sends replaces the rows.
class Message_InformLogic final : public Logic<Message_InformControl> {
public:
    void requestMsg() override;
    void addSlot() override;

private:
    void showPushSetting(const GetAllMessagePushSwitchBackMessage& message);
    void onResult(const Refusal& refusal);
};

}  // namespace qf
