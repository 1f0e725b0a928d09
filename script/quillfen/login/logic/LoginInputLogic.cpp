/*
 * Checks that both fields are filled, then hands the typed account to logInTyped, or leads to the
 * registration screen instead.
 */
#include "script/quillfen/login/logic/LoginInputLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/home/model/LoadingView.h"
#include "script/quillfen/login/Modules.h"
#include "script/quillfen/login/logic/TypedLogin.h"

namespace qf {

void LoginInputLogic::onButton_LoginClick() {
    const TypedAccount account{*view->TextField_UserName, *view->TextField_Password};
    if (const auto missing = account.missingField()) {
        return l_QvTipsLabel->alert(l_lang->getClientText(*missing), SHOWTYPE::DOWN);
    }
    // Added only after the check, so that a missing field, which sends nothing, cannot leave the
    // loading view up.
    l_loadingView->addLoading();
    logInTyped(*this, account);
}

void LoginInputLogic::onButton_RegisterClick() {
    close();
    l_command->createModule(modules::LoginRegister);
}

}  // namespace qf
