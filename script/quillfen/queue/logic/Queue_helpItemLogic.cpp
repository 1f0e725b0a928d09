/*
 * Fills one row of the help list and keeps its request, so that a tap on the button can send the
 * request's id.
 */
#include "script/quillfen/queue/logic/Queue_helpItemLogic.h"

#include <algorithm>

#include <fmt/format.h>

#include "script/base/util/Number.h"
#include "script/component/Portrait.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Queue.h"

namespace qf {

void Queue_helpItemLogic::updateView(const Shared<HelpQueueRecord>& request) {
    // Stored before the null check, so a null request also disarms the button, while the texts
    // stay as they were.
    request_ = request;
    if (!request) return;
    showPortrait(*view->image_icon, request->roleImg);
    view->player_name->setText(request->roleName);
    view->label_desc->setText(request->name);

    const int received = request->param.helpcount.value_or(0);
    const int most = request->param.helptotal.value_or(0);
    view->label_count->setText(fmt::format("{}/{}", received, most));
    // With 3 of 10 helps received the bar stands at three tenths of kFull. A negative total is
    // raised to 0 first.
    view->loadingBar_count->setPercent(divideOrZero(received, std::max(most, 0)) * LoadingBar::kFull);
}

void Queue_helpItemLogic::onButton_helpClick() {
    if (request_) l_msgSender->sendMessage(CG_HELP_QUEUE, {.queueId = request_->id});
}

}  // namespace qf
