#include "script/quillfen/union/logic/Alliance_ReinforceItemLogic.h"

#include <fmt/format.h>

#include "platform/widget/Text.h"
#include "script/base/language/Lang.h"
#include "script/component/LineLimit.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/quillfen/world/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {

void Alliance_ReinforceItemLogic::updateView(const WireReinforceRequest& request) {
    request_ = request;
    const bool own = isOwn();
    view->player_name->setText(own ? l_profile->role->getRoleName() : request.roleName);
    // However long the message, it keeps to its two lines and leaves the count below it clear.
    showInBox(*view->label_desc, request.helpMessage);
    view->label_count->setText(fmt::format("{}/{}", request.helpCount, request.helpLimit));
    view->Text_16->setText(l_lang->getClientText(own ? "Alliance_ReinforceItemLogic_REVOKE"
                                                     : "Alliance_ReinforceItemLogic_REINFORCE"));
}

bool Alliance_ReinforceItemLogic::isOwn() const {
    return request_.roleId == l_profile->role->getRoleId();
}

void Alliance_ReinforceItemLogic::onButton_helpClick() {
    if (isOwn()) return l_msgSender->sendMessage(CG_CANCEL_REQUEST_REINFORCE);
    // The requester's star, as a plain star that another player holds; the server decides whether it is full.
    l_command->createModule(modules::Ship_Expedition, {.galaxyId = request_.galaxyId,
                                                       .posZ = request_.posZ,
                                                       .starId = request_.starId,
                                                       .roleId = request_.roleId});
}

}  // namespace qf
