#include "script/quillfen/home/logic/Message_InformLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Role.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

void Message_InformLogic::requestMsg() {
    l_msgSender->sendMessage(CG_GETALL_MESSAGEPUSHSWITCH);
}

void Message_InformLogic::addSlot() {
    l_framework->addSlot2Signal(this, GC_GETALL_MESSAGEPUSHSWITCH, &Message_InformLogic::showPushSetting);
    // The rows' switches, refused with one text whatever the code.
    hear(
        CG_OPENORCOLSE_MESSAGEPUSHSWITCH, [] {}, [this](const Refusal& refusal) { onResult(refusal); });
}

void Message_InformLogic::showPushSetting(const GetAllMessagePushSwitchBackMessage& message) {
    view->listView_switches->removeAllChildren();
    // A kind that the rules do not name has nothing to show, and an answer may name any number of them.
    const auto& kinds = l_cfg2profile->message_push_Message_push;
    for (const WirePushSwitch& each : message.messagePushSwitchList) {
        if (kinds.hasRow(each.messagePushType)) addView<Message_ItemControl>(*view->listView_switches, each);
    }
}

void Message_InformLogic::onResult(const Refusal& /*refusal*/) {
    l_QvTipsLabel->alert(l_lang->getClientText("CG_OPENORCOLSE_MESSAGEPUSHSWITCH_RESULT_2"), SHOWTYPE::DOWN);
}

}  // namespace qf
