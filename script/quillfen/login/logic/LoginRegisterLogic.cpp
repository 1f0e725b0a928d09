/*
 * Registers an account in a chain of steps, each started by the answer to the one before: local
 * checks, the question whether the name is free, the registration, and the login. The loading view
 * stays up across both server calls, and each way out of the chain takes it down. Failures appear
 * in Label_Tips, and the screen stays open for another try.
 */
#include "script/quillfen/login/logic/LoginRegisterLogic.h"

#include "script/base/language/Lang.h"
#include "script/quillfen/home/model/LoadingView.h"
#include "script/quillfen/login/logic/TypedLogin.h"
#include "script/quillfen/login/model/LoginModel.h"
#include "script/quillfen/login/model/SavedAccounts.h"

namespace qf {
namespace {

/// The key of the text that says what is wrong, if anything is.
std::optional<std::string_view> objectionTo(const TypedAccount& account, std::string_view repeated) {
    if (const auto missing = account.missingField()) return missing;
    // The repeated password loses its trailing blanks before the comparison, so "abc " matches a
    // password held as "abc".
    if (account.password != StringUtil::trimEnd(repeated)) return "CG_REGISTER_USERPASSWORD_NOT_SAME";
    // Tested before the server is asked, so that an account that cannot be stored is not
    // registered first.
    if (!isStorable(account.name) || !isStorable(account.password)) return "CG_REGISTER_BAD_CHARACTER";
    return std::nullopt;
}

}  // namespace

void LoginRegisterLogic::onButton_ConfirmClick() {
    view->Label_Tips->setVisible(false);
    const TypedAccount account{*view->TextField_UserName, *view->TextField_Password};
    if (const auto objection = objectionTo(account, view->TextField_Password_Repeat->text())) {
        return showTip(l_lang->getClientText(*objection));
    }
    l_loadingView->addLoading();
    // The account is captured by value, because the answer comes after this method has returned.
    // Edits made in the fields meanwhile do not change what is registered.
    l_loginModel->checkUserName(account.name, {this, [this, account](const AccountAnswer& answer) {
                                                   onNameChecked(account, answer);
                                               }});
}

void LoginRegisterLogic::onButton_CloseClick() {
    close();
    // An answer may still be awaited, and the loading view would otherwise stay behind.
    l_loadingView->removeLoading();
}

void LoginRegisterLogic::onNameChecked(const TypedAccount& account, const AccountAnswer& answer) {
    if (!answer.result) {
        l_loadingView->removeLoading();
        return showTip(answer.info);
    }
    l_loginModel->register_(
        account.name, account.password,
        {this, [this, account](const AccountAnswer& next) { onRegistered(account, next); }});
}

void LoginRegisterLogic::onRegistered(const TypedAccount& account, const AccountAnswer& answer) {
    l_loadingView->removeLoading();
    answer.result ? logInTyped(*this, account) : showTip(answer.info);
}

void LoginRegisterLogic::showTip(const std::string& text) {
    view->Label_Tips->setText(text);
    view->Label_Tips->setVisible(true);
}

}  // namespace qf
