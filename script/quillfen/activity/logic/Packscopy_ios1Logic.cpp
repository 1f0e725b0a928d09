/*
 * Shows the battle ranking in two passes. The bands come from the local sheet and fill the list
 * without waiting for the server; the answer then adds the player's standing, which is looked up
 * in those same bands. Both passes therefore depend on requestMsg having filled bands_ first.
 */
#include "script/quillfen/activity/logic/Packscopy_ios1Logic.h"

#include "platform/widget/ListView.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/network/client2server/Activity.h"
#include "script/quillfen/activity/logic/RankingSheets.h"
#include "script/settings/PackageDefine.h"

namespace qf {

using rankings::Ranking;

void Packscopy_ios1Logic::requestMsg() {
    // Read before the request, since getBattlerInfo places the player's rank within these bands.
    bands_ = readBands(Ranking::Battle);
    ask(CG_GET_PIONT_COMPETITION_ACTIVE_INFO, &Packscopy_ios1Logic::getBattlerInfo);
}

void Packscopy_ios1Logic::updateView() {
    showView();
}

void Packscopy_ios1Logic::showView() {
    // listBands only appends, so a redraw without this would list each band twice.
    view->ListView_3->removeAllChildren();
    listBands(Ranking::Battle, bands_, *view->ListView_3);
}

void Packscopy_ios1Logic::getBattlerInfo(const GetPointCompetitionBackMessage& answer) {
    const rankings::Standing standing = rankings::standingOf(Ranking::Battle, bands_, answer.curRank);
    showBandRewards(Ranking::Battle, standing.band, rewardSlotsOf(*view));
    // A text that the bands lack leaves the label as it stands.
    if (bands_.lowest) view->BitmapFontLabel_1->setText(*bands_.lowest);
    if (bands_.places) view->Text_228->setText(*bands_.places);
    view->Text_226->setText(standing.noRank ? l_lang->getClientText("CURRANK_NULL")
                                            : StringUtil::format(answer.curRank));
    view->Text_227->setText(StringUtil::format(answer.curStar));
    view->Text_230->setText(
        StringUtil::formatTiemForEnglish(answer.activeBiginTime, l_packageDefine->g_language));
    view->Text_time->setText(
        StringUtil::formatTiemForEnglish(answer.activeEndTime, l_packageDefine->g_language));
}

}  // namespace qf
