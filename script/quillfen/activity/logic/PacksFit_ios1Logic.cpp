/*
 * Requests the power ranking when the screen asks for its data, and fills the screen once the
 * answer arrives. The bands come from the local tables and the player's place from the server, and
 * standingOf joins the two.
 */
#include "script/quillfen/activity/logic/PacksFit_ios1Logic.h"

#include "platform/widget/ListView.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/network/client2server/Activity.h"
#include "script/quillfen/activity/logic/RankingSheets.h"
#include "script/settings/PackageDefine.h"

namespace qf {

using rankings::Ranking;

void PacksFit_ios1Logic::requestMsg() {
    ask(CG_GET_FIGHTPOWER_COMPETITION_ACTIVE_INFO, &PacksFit_ios1Logic::showItem);
}

void PacksFit_ios1Logic::showItem(const GetFightPowerCompetitionBackMessage& answer) {
    const rankings::Bands bands = readBands(Ranking::Power);
    const rankings::Standing standing = rankings::standingOf(Ranking::Power, bands, answer.curRank);
    // The band texts are optional, and a missing one leaves its label as it was.
    if (bands.places) view->Text_57->setText(*bands.places);
    if (bands.lowest) view->BitmapFontLabel_1->setText(*bands.lowest);
    view->Text_59->setText(
        StringUtil::formatTiemForEnglish(answer.activeBiginTime, l_packageDefine->g_language));
    view->Text_2->setText(
        StringUtil::formatTiemForEnglish(answer.activeEndTime, l_packageDefine->g_language));
    view->show(standing.ranked ? PacksFit_ios1Control::Standing::Ranked
                               : PacksFit_ios1Control::Standing::Unranked);
    // The band is used only for a ranked player, as the other standing has no rewards to show.
    if (standing.ranked) showBandRewards(Ranking::Power, standing.band, rewardSlotsOf(*view));
    // `noRank` is tested apart from `ranked`, so a player in the Unranked group can still see a
    // number.
    const std::string rank =
        standing.noRank ? l_lang->getClientText("CURRANK_NULL") : StringUtil::format(answer.curRank);
    view->Text_24->setText(rank);
    view->Text_55->setText(rank);
    view->ListView_2->removeAllChildren();
    listBands(Ranking::Power, bands, *view->ListView_2);
}

}  // namespace qf
