#include "script/quillfen/activity/logic/PacksInv_iosLogic.h"

#include <limits>

#include "platform/armature/ParticleEmitter.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Activity.h"
#include "script/quillfen/activity/model/ActivityRefusals.h"
#include "script/settings/PackageDefine.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Vip.h"

namespace qf {

namespace {

constexpr std::string_view kShower = "image/effect/jiemian-dianjizuanshi/bianbao-01_1.plist";

int levelCount() {
    return static_cast<int>(l_cfg2profile->iOSactivity_Luckycat.getKeyList().size());
}

}  // namespace

void PacksInv_iosLogic::requestMsg() {
    ask(CG_GET_LUCKY_CAT_ACTIVE_INFO, &PacksInv_iosLogic::updateInvInfo);
}

void PacksInv_iosLogic::updateInvInfo(const GetLuckyCatBackMessage& info) {
    InvData = info;
    // A level at the end of an int is past the last one, not a wrap to the first.
    NextLev = info.curLev < std::numeric_limits<int>::max() ? info.curLev + 1 : info.curLev;
    view->Text_86->setText(
        StringUtil::formatTiemForEnglish(info.activeBiginTime, l_packageDefine->g_language));
    view->Text_87->setText(StringUtil::formatTiemForEnglish(info.activeEndTime, l_packageDefine->g_language));
    const bool finished = NextLev > levelCount();
    view->show(finished ? PacksInv_iosControl::Group::Finished : PacksInv_iosControl::Group::Invest);
    const auto& levels = l_cfg2profile->iOSactivity_Luckycat;
    if (!levels.hasRow(NextLev)) return;
    if (!finished) {
        view->Text_59->setText(l_lang->getClientText("PacksInv_iosLogic_ACTIVITY_EXPLAIN",
                                                     StringUtil::format(levels.getNeedStone(NextLev)),
                                                     StringUtil::format(levels.getStoneUp(NextLev))));
    }
    const double needVip = levels.getNeedViplv(NextLev);
    // The server goes by the VIP level in force, which is 0 once the VIP time has run out, while the top
    // bar shows the level that the points reach: a player who holds the level but not the time is told so.
    const auto vip = l_profile->vip->getVipInfo();
    const bool heldButIdle = vip && needVip <= vip->vipLv;
    view->Text_60->setText(l_lang->getClientText(heldButIdle ? "PacksInv_iosLogic_ACTIVITY_REQUIREMENT_IDLE"
                                                             : "PacksInv_iosLogic_ACTIVITY_REQUIREMENT",
                                                 StringUtil::format(needVip)));
    view->Text_60->setVisible(needVip > l_profile->role->getRolevipLevel());
}

void PacksInv_iosLogic::onButton_touziClick() {
    if (!l_cfg2profile->iOSactivity_Luckycat.hasRow(NextLev)) return;
    ask(CG_PLAY_LUCKY_CAT, {.curLev = NextLev}, &PacksInv_iosLogic::refreshInvInfo,
        [](const Refusal& refusal) { toastActivityRefusal(refusal); });
}

void PacksInv_iosLogic::refreshInvInfo(const PlayLuckyCatBackMessage& answer) {
    if (!InvData) return;
    InvData->curLev = answer.curLev;
    l_QvTipsLabel->alert(
        l_lang->getClientText("PacksInv_iosLogic_ACTIVITY_SUCCESS", StringUtil::format(answer.getStoneNum)));
    Node& shower = view->node_1->addChild(std::make_unique<ParticleEmitter>(kShower));
    shower.setPosition(view->Button_touzi->position());
    updateInvInfo(*InvData);
}

}  // namespace qf
