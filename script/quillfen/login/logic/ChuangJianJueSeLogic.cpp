/*
 * Runs one form for two jobs, making a new role or renaming the present one, with an empty info_
 * standing for the first. setView settles the job and the starting portrait, and a short timer
 * then fills in the names. Confirming sends the names and portrait to the server and leaves the
 * form open. The answer comes back through the handlers bound in addSlot, which all end in
 * showResult: it closes the form or shows the reason for a refusal.
 */
#include "script/quillfen/login/logic/ChuangJianJueSeLogic.h"

#include <array>

#include "script/base/language/Lang.h"
#include "script/component/Portrait.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/Tap.h"
#include "script/network/MessageService.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Role.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/login/model/RandomNames.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

constexpr std::array kPortraits{"1", "2"};
constexpr double kFillDelay = 1.0 / 30;
constexpr std::string_view kAccepted = "1";

RenameArgs presentRole() {
    const RoleRecord& role = l_profile->role->getRoleData();
    return {.roleName = role.roleName, .img = role.img};
}

std::string presentCityName() {
    return l_profile->city->getCityData().cityName;
}

}  // namespace

void ChuangJianJueSeLogic::setView() {
    // A caller's info is ignored for creation, because isCreate() looks at info_ alone and a value
    // there would turn the form into a rename.
    if (!argu().isCreate) info_ = argu().info.value_or(presentRole());
    view->show(isCreate() ? ChuangJianJueSeControl::Title::Create : ChuangJianJueSeControl::Title::Change);
    choosePortrait(info_ ? info_->img : kPortraits.front());
}

void ChuangJianJueSeLogic::addSlot() {
    // The login flow may also ask for a role.
    hear(CG_ROLE_CREATE_REV, &ChuangJianJueSeLogic::onCreateAnswer, &ChuangJianJueSeLogic::onCreateRefused);
    // A rename is answered with a text result and a creation with a numeric status, so
    // onCreateAnswer turns the number into text before both meet in showResult.
    hear(CG_CHANGE_NAMES, &ChuangJianJueSeLogic::onCommonResult);
}

void ChuangJianJueSeLogic::updateView(const RoleFormArgs& /*args*/) {
    after(kFillDelay, [this] { fillNames(); });
}

void ChuangJianJueSeLogic::fillNames() {
    if (!info_) return onButton_11Click();
    view->TextField_UserName->setText(info_->roleName);
    view->TextField_Password->setText(presentCityName());
    // Read back from the fields, not copied from info_, since a field may cut a long name. If
    // "Commander" were cut to "Comman", comparing with the uncut name would make an untouched form
    // look changed.
    filledRoleName_ = view->TextField_UserName->text();
    filledCityName_ = view->TextField_Password->text();
}

void ChuangJianJueSeLogic::onButton_11Click() {
    view->TextField_UserName->setText(randomRoleName());
    view->TextField_Password->setText(randomCityName());
    // What the server refused is no longer in the fields.
    view->Label_Tips->setVisible(false);
}

void ChuangJianJueSeLogic::onButton_1Click() {
    // The rows are built on the first opening only; without this test each tap would add the same
    // portraits again.
    if (view->iconList->itemCount() == 0) {
        for (const char* img : kPortraits) {
            addPortraitRow(img);
        }
    }
    view->Panel_icons->setVisible(true);
}

void ChuangJianJueSeLogic::addPortraitRow(const std::string& img) {
    auto& frame = static_cast<Image&>(view->iconList->addChild(view->Image_6->clone()));
    // Image_7 is looked up inside the copy, so the row's picture changes and not the form's own.
    showPortrait(*frame.find<Image>("Image_7"), img);
    frame.setTouchable(true);
    bindTap(frame, {this, [this, img] { choosePortrait(img); }});
}

void ChuangJianJueSeLogic::choosePortrait(const std::string& img) {
    img_ = img;
    showPortrait(*view->Image_7, img);
    view->Panel_icons->setVisible(false);
}

void ChuangJianJueSeLogic::onButton_ConfirmClick() {
    for (const EditBox* field : {view->TextField_UserName, view->TextField_Password}) {
        // The first empty field stops the sending, and its placeholder serves as the message.
        if (field->text().empty()) return l_QvTipsLabel->alert(field->placeholder());
    }
    view->Label_Tips->setVisible(false);

    const std::string& roleName = view->TextField_UserName->text();
    const std::string& cityName = view->TextField_Password->text();
    // Creation is sent in any case, a rename only if one of its three values differs. Changing
    // just the portrait from "1" to "2" still sends both names with it.
    if (!info_) {
        l_msgSender->sendMessage(CG_ROLE_CREATE_REV,
                                 {.roleName = roleName, .img = img_, .cityName = cityName});
    } else if (roleName != filledRoleName_ || img_ != info_->img || cityName != filledCityName_) {
        l_msgSender->sendMessage(CG_CHANGE_NAMES, {.roleName = roleName, .img = img_, .cityName = cityName});
    } else {
        close();
    }
}

void ChuangJianJueSeLogic::onButton_CloseClick() {
    close();
    // Giving up a creation also ends the connection made for the login, while leaving a rename
    // keeps it.
    if (isCreate()) l_messageService->disconnect();
}

void ChuangJianJueSeLogic::onCreateAnswer(const CreateRoleSendMessage& message) {
    if (isCreate()) showResult(std::to_string(message.status));
}

void ChuangJianJueSeLogic::onCreateRefused(const Refusal& refusal) {
    if (isCreate()) showResult(refusal.result);
}

void ChuangJianJueSeLogic::onCommonResult(const CommonResultMsgMessage& message) {
    if (!isCreate()) showResult(message.result);
}

void ChuangJianJueSeLogic::showResult(const std::string& result) {
    // Status 1 arrives here as "1" and closes the form. With "3", the text is looked up by the
    // prefix and "3", and the form stays open for another try.
    if (result == kAccepted) return close();
    view->Label_Tips->setText(l_lang->getResultText("CHANGE_NAMES_RESULT_", result));
    view->Label_Tips->setVisible(true);
}

}  // namespace qf
