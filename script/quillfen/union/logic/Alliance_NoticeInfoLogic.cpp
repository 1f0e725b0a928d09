/*
 * Checks the notice the player typed, sends it to the server and closes the editor once it is
 * accepted. Text that fails the check gets a toast and is not sent, and an answer other than Done
 * leaves the editor open, so the player can correct the text and try again.
 */
#include "script/quillfen/union/logic/Alliance_NoticeInfoLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/network/client2server/League.h"
#include "script/quillfen/union/model/Hub.h"

namespace qf {

namespace {

void toast(std::string_view key, SHOWTYPE style) {
    l_QvTipsLabel->alert(l_lang->getClientText(key), style);
}

}  // namespace

void Alliance_NoticeInfoLogic::onButton_CeateClick() {
    std::string text = view->TextField_3->text();
    switch (checkNotice(text)) {
        case NoticeCheck::Empty: return toast("CG_REQUEST_REINFORCE_NO_INPUT", SHOWTYPE::DOWN);
        case NoticeCheck::TooLong: return toast("Alliance_NoticeInfoLogic_CHARACTER_TOOMORE", SHOWTYPE::DOWN);
        case NoticeCheck::Fits:
            // The text is moved only here, after checkNotice has read it; nothing below may use
            // it.
            return ask(CG_MODIFYLEAGUENOTICE, {.leagueNotice = std::move(text)},
                       &Alliance_NoticeInfoLogic::onPublished);
    }
}

void Alliance_NoticeInfoLogic::onPublished(const CommonResultMsgMessage& answer) {
    if (!answer.is(LeagueResult::Done))
        return toast("Alliance_NoticeInfoLogic_NOTICE_NO_LEGAL", SHOWTYPE::DOWN);
    l_QvTipsLabel->alertResult("LEAGUE_RESULT_", answer.result);
    close();
}

}  // namespace qf
