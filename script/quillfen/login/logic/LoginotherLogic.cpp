/*
 * Lists the saved accounts, each row with one tap to log in and another to delete. Deleting
 * rebuilds the list through updateView, and an empty list leads back to the first login screen.
 * Another account comes from the SDK, and its session is passed to the login model before the
 * server screen opens.
 */
#include "script/quillfen/login/logic/LoginotherLogic.h"

#include "script/base/sdk/SdkManager.h"
#include "script/base/util/StringUtil.h"
#include "script/framework/Tap.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/login/control/loginother_ItemControl.h"
#include "script/quillfen/login/model/LoginFlow.h"
#include "script/quillfen/login/model/LoginModel.h"
#include "script/quillfen/login/model/SavedAccounts.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

void LoginotherLogic::updateView() {
    view->Label_4->setText(lastAccount().name);
    // updateView runs again after each deletion, so the old rows must go first or they would
    // appear twice.
    view->ListView_other->removeAllChildren();
    if (!hasSavedAccounts()) return onButton_closeClick();
    for (const SavedAccount& account : savedAccounts()) {
        addRow(account);
    }
}

void LoginotherLogic::onButton_closeClick() {
    close();
    l_command->createModule(modules::Loginplayer);
}

void LoginotherLogic::onButton_otherplayerClick() {
    l_sdk->login({this, &LoginotherLogic::onSdkLogin});
}

void LoginotherLogic::addRow(const SavedAccount& account) {
    const auto& row = addView<loginother_ItemControl>(*view->ListView_other);
    row.Text_1->setText(account.name);
    // The handlers hold copies, since a tap comes long after the loop's reference has ended.
    bindTap(*row.Text_1, {this, [account] { useSavedAccount(account); }});
    bindTap(*row.Button_1, {this, [this, name = account.name] { confirmDeletion(name); }});
}

void LoginotherLogic::confirmDeletion(const std::string& name) {
    const std::string question =
        StringUtil::getReplacedText(l_cfg2profile->lang_client_lang.getValue("LOGIN_DELETE_USER"), {name});
    confirm(this, question, [this, name] {
        // Deletion comes before the rebuilding. If the deleted account was the last, updateView
        // then finds none and leaves this screen.
        deleteUser(name);
        updateView();
    });
}

void LoginotherLogic::onSdkLogin(const SdkLogin& answer) {
    // An answer that names no account leaves the list as it was.
    if (!answer.namesAccount()) return;
    const auto onAccepted = [this](const AccountAnswer& accepted) {
        close();
        // The info passed on is the one from the login model's answer, not the SDK's session.
        l_command->createModule(modules::Login,
                                LoginArgs{.logintype = LoginType::kSdk, .info = accepted.info});
    };
    l_loginModel->login(answer.username, answer.sessionid, answer.logintype, {this, onAccepted});
}

}  // namespace qf
