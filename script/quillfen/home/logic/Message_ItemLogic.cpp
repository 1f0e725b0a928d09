/*
 * Shows one push switch and turns taps into requests. updateView() keeps the kind of the record,
 * and requestStatus() sends it with the wanted status.
 */
#include "script/quillfen/home/logic/Message_ItemLogic.h"

#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Role.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

constexpr int kOff = 0;
constexpr int kOn = 1;

}  // namespace

void Message_ItemLogic::updateView(const WirePushSwitch& record) {
    messagePushType_ = record.messagePushType;
    const auto& kinds = l_cfg2profile->message_push_Message_push;
    view->Text_name->setText(std::string{kinds.getMessageName(record.messagePushType)});
    view->Text_desc->setText(std::string{kinds.getMessageDes(record.messagePushType)});
    // Each button is named after what a tap does, so a switch that is on offers Button_off. Any
    // status other than 1 counts as off, and exactly one button shows.
    view->Button_off->setVisible(record.status == kOn);
    view->Button_on->setVisible(record.status != kOn);
}

void Message_ItemLogic::onButton_offClick() {
    requestStatus(kOff);
}

void Message_ItemLogic::onButton_onClick() {
    requestStatus(kOn);
}

void Message_ItemLogic::requestStatus(int status) const {
    l_msgSender->sendMessage(CG_OPENORCOLSE_MESSAGEPUSHSWITCH,
                             {.messagePushType = messagePushType_, .operateType = status});
}

}  // namespace qf
