/*
 * Fills a card with a mine's kind, stock and holder, and shows the load of the gathering fleet
 * when there is one. Everything comes from the star record passed to updateView; without a record
 * the layout is left untouched.
 */
#include "script/quillfen/world/logic/MineInfo_DescLogic.h"

#include <fmt/format.h>

#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AllianceTag.h"
#include "script/base/util/StringUtil.h"
#include "script/stores/Profile_City.h"

namespace qf {

void MineInfo_DescLogic::setView() {
    node().setY(l_global->HOME_BOTTOM_HEIGHT);
}

void MineInfo_DescLogic::updateView(const Shared<StarRecord>& star) {
    if (!star) return;
    const StarParam& mine = star->param;
    const int kind = toInt(star->resType);
    view->Text_x_31->setText(l_lang->getClientText(fmt::format("Star_ResType_Name{}", kind)));
    // Resource types are numbered one below the star's kinds: kind 2 takes the name
    // Star_ResType_Name2 but the icon of resource 1.
    view->Image_69->setImage(Profile_City::getResourceSmallIcon(ResourceType{kind - 1}));
    view->Text_Number_6->setText(StringUtil::format(mine.resNum.value_or(0)));
    if (!mine.roleName) {
        view->Text_LM_Name->setText(l_lang->getClientText("MineInfo_DescLogic_NO_DOMINATE"));
    } else if (!mine.leagueShort) {
        view->Text_LM_Name->setText(*mine.roleName);
    } else {
        view->Text_LM_Name->setText(taggedName(*mine.leagueShort, *mine.roleName));
    }
    // A holder alone isn't enough: without a gathered amount there is no load to show, and the
    // dereferences below rely on this check.
    const bool gathering = mine.roleId && mine.colResNum;
    view->Image_71->setVisible(gathering);
    if (gathering) {
        const double ton = mine.ton.value_or(0);
        view->Text_Number_1->setText(StringUtil::format(*mine.colResNum));
        view->Text_Number_2->setText(StringUtil::format(ton));
        // 150 gathered with room for 600 fills the bar to 25 percent. A capacity of zero or an
        // absent one gives an empty bar instead of a division by zero.
        view->LoadingBar_2->setPercent(ton > 0 ? *mine.colResNum / ton * 100 : 0);
    }
    view->Text_PlayerName->setText("");
}

}  // namespace qf
