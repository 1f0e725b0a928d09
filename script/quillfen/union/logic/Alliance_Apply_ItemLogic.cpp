/*
 * Fills one row with the applicant's name, total fight and time of application, and keeps a copy
 * of the request to hand over on approval.
 */
#include "script/quillfen/union/logic/Alliance_Apply_ItemLogic.h"

#include "script/base/util/StringUtil.h"
#include "script/settings/PackageDefine.h"

namespace qf {

void Alliance_Apply_ItemLogic::updateView(const JoinRequestFill& fill) {
    fill_ = fill;
    const WireJoinRole& role = fill_.role;
    view->label_name->setText(role.roleName);
    view->label_zdl->setText(std::to_string(role.totalFight));
    view->label_zt->setText(StringUtil::formatTiemForEnglish(role.applyTime, l_packageDefine->g_language));
}

}  // namespace qf
