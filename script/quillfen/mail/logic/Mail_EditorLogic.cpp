/*
 * Sends a mail to one player or to the alliance and colours the name field by how far the
 * recipient is known. For a player, recipient_ holds the name last taken from the field and
 * targetId_ the role it stands for. A changed name drops the id, and a lookup answer fills it
 * again, so sending needs both to be present. Alliance mail uses neither of them.
 */
#include "script/quillfen/mail/logic/Mail_EditorLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/Theme.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/network/client2server/Mail.h"
#include "script/stores/MailRecord.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {

void Mail_EditorLogic::addCallBack() {
    view->TextField_Name->setEditListener({this, &Mail_EditorLogic::onNameEdit});
}

void Mail_EditorLogic::updateView(const MailEditorArgs& args) {
    // The alliance branch leaves recipient_ and targetId_ unset, since the send button reads the
    // target for this kind straight from the arguments.
    if (args.mType == MailKind::Alliance) {
        view->TextField_Name->setText(args.sendName.value_or(" "));
        view->TextField_Name->setTouchable(false);
        return mark(Marker::Found);
    }
    if (!args.sendName) return;
    // The field keeps what typing could have given, and that is what is looked up.
    view->TextField_Name->setText(*args.sendName);
    view->TextField_Name->setTouchable(false);
    // Read back from the field rather than copied from the arguments, so later comparisons with
    // the field's text see no change that nobody typed.
    recipient_ = view->TextField_Name->text();
    if (args.targetRoleId) {
        targetId_ = args.targetRoleId;
        return mark(Marker::Found);
    }
    lookUp(*recipient_);
}

void Mail_EditorLogic::onNameEdit(EditEvent event) {
    if (event == EditEvent::Began) return mark(Marker::Editing);
    if (event != EditEvent::Ended) return;
    const std::string typed = view->TextField_Name->text();
    // An unset recipient_ differs from every string, even an empty one, so ending a first edit
    // with nothing typed still reaches the refusal below.
    if (typed == recipient_) return;
    recipient_ = typed;
    // Dropped before the lookup starts, so until the answer comes no mail can go to the role of
    // the previous name.
    targetId_.reset();
    if (typed.empty()) {
        mark(Marker::Editing);
        return refuse("NOTSELECTPLAYER");
    }
    lookUp(typed);
}

void Mail_EditorLogic::lookUp(const std::string& name) {
    askLatest(CG_SEARCHMAILTARGET, {.name = name}, &Mail_EditorLogic::onFound, &Mail_EditorLogic::onNotFound);
}

void Mail_EditorLogic::onFound(const SearchMailTargetBackMessage& answer) {
    // The player's own name does resolve, but its id is not kept, which is what blocks the send
    // later.
    if (answer.targetRoleId == l_profile->role->getRoleId()) {
        targetId_.reset();
        mark(Marker::NotFound);
        return refuse("Mail_EditorLogic_UNALLOWED_SENDTO_MYSELF");
    }
    targetId_ = answer.targetRoleId;
    mark(Marker::Found);
}

void Mail_EditorLogic::onNotFound(const Refusal& refusal) {
    // A lost link says nothing about whether the name exists, so the name gets no verdict here.
    if (refusal.linkLost()) return;
    targetId_.reset();
    mark(Marker::NotFound);
    refuseUnknown();
}

void Mail_EditorLogic::rememberTyped() {
    const std::string typed = view->TextField_Name->text();
    if (typed == recipient_) return;
    recipient_ = typed;
    targetId_.reset();
}

void Mail_EditorLogic::onButton_14Click() {
    const bool toPlayer = argu().mType == MailKind::Player;
    // Must run before recipient_ and targetId_ are read: text that differs from the remembered
    // name loses its old id here, and the send then stops at the missing id.
    if (toPlayer) rememberTyped();
    std::string title = view->TextField_Title->text();
    if (title.empty()) title = l_lang->getClientText("NOT_HAVE_MIAL_TITLE");
    const std::string content = view->TextField_Content->text();
    if (content.empty()) return refuse("CONTENTNOTNULL");
    if (!toPlayer) {
        ask(CG_SENDMAIL,
            {.mType = toInt(MailKind::Alliance),
             .targetRoleId = argu().targetRoleId.value_or(0),
             .title = title,
             .content = content},
            &Mail_EditorLogic::onSent);
        return;
    }
    if (recipient_.value_or("").empty()) return refuse("NOTSELECTPLAYER");
    // No id means the lookup is unanswered, failed, or found the player's own role; the name
    // comparison below picks the message for that last case.
    if (!targetId_) {
        mark(Marker::NotFound);
        if (recipient_ == l_profile->role->getRoleName())
            return refuse("Mail_EditorLogic_UNALLOWED_SENDTO_MYSELF");
        return refuseUnknown();
    }
    ask(CG_SENDMAIL,
        {.mType = toInt(MailKind::Player), .targetRoleId = *targetId_, .title = title, .content = content},
        &Mail_EditorLogic::onSent);
}

void Mail_EditorLogic::onSent(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alertResult("CG_SENDMAIL_RESULT_", answer.result);
    // With any other result the editor stays open and keeps what was written.
    if (answer.is(SendMailResult::Sent)) goBack();
}

void Mail_EditorLogic::refuse(std::string_view key) const {
    l_QvTipsLabel->alert(l_lang->getClientText(key), SHOWTYPE::DOWN);
}

void Mail_EditorLogic::refuseUnknown() const {
    l_QvTipsLabel->alert(l_lang->getClientText("NOTFANDPLAYER", recipient_.value_or("")), SHOWTYPE::DOWN);
}

void Mail_EditorLogic::mark(Marker marker) {
    switch (marker) {
        case Marker::Found: return view->TextField_Name->setColor(theme::kGood);
        case Marker::NotFound: return view->TextField_Name->setColor(theme::kBad);
        case Marker::Editing: return view->TextField_Name->setColor(theme::kText);
    }
}

}  // namespace qf
