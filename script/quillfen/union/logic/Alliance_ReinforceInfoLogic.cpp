/*
 * Offers a ready-made help message, sends what the player leaves in the field and reports the
 * answer. A request that goes through closes the pop-up, while a refusal only shows a toast and
 * keeps the text for another try. The list beneath hears the same answer and reloads itself, so
 * nothing here needs to refresh it.
 */
#include "script/quillfen/union/logic/Alliance_ReinforceInfoLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/quillfen/dialogs/Refusals.h"

namespace qf {

void Alliance_ReinforceInfoLogic::setView() {
    // The field starts filled, so the empty check below matters only once the player has deleted
    // this text.
    view->TextField_3->setText(l_lang->getClientText("PLEASE_HELP_ME"));
}

void Alliance_ReinforceInfoLogic::onButton_CeateClick() {
    // Sent as written: the field's own limit keeps it well inside one frame.
    std::string text = view->TextField_3->text();
    if (text.empty()) {
        l_QvTipsLabel->alert(l_lang->getClientText("CG_REQUEST_REINFORCE_NO_INPUT"), SHOWTYPE::DOWN);
        return;
    }
    ask(CG_REQUEST_REINFORCE, {.helpMessage = std::move(text)}, &Alliance_ReinforceInfoLogic::onRequested,
        &Alliance_ReinforceInfoLogic::onRefused);
}

void Alliance_ReinforceInfoLogic::onRequested(const CommonResultMsgMessage& result) {
    l_QvTipsLabel->alert(l_lang->getResultText("REQUEST_REINFORCE_RESULT_", result.result), SHOWTYPE::UP);
    close();
}

void Alliance_ReinforceInfoLogic::onRefused(const Refusal& refusal) {
    toastRefusal("REQUEST_REINFORCE_RESULT_", refusal);
}

}  // namespace qf
