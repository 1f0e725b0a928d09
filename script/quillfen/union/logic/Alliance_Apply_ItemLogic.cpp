#include "script/quillfen/union/logic/Alliance_Apply_ItemLogic.h"

#include "res/script/base/PackageDefine.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/mvc/instance/model/MsgSendAndRevFunc.h"
#include "script/network/client2server/League.h"
#include "script/quillfen/common/Confirm.h"

namespace qf {

void Alliance_Apply_ItemLogic::updateView(const WireJoinRole& role) {
    info_ = role;
    view->label_name->setText(role.roleName);
    view->label_zdl->setText(std::to_string(role.totalFight));
    view->label_zt->setText(StringUtil::formatTiemForEnglish(role.applyTime, l_packageDefine->g_language));
}

void Alliance_Apply_ItemLogic::onButton_PZClick() {
    confirm(this, l_lang->getClientText("APPROVEJOIN_ALERT_INFO", info_.roleName),
            [roleId = info_.roleId] { l_msgSender->sendMessage(CG_APPROVEJOIN, {.targetRoleId = roleId}); });
}

}  // namespace qf
