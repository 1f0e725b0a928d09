#include "script/quillfen/union/logic/Alliance_NothingLogic.h"

#include <algorithm>

#include "script/base/enum/Enum_Build.h"
#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Gift.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/union/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/signal/Signal_Union.h"

namespace qf {

namespace {

/// The level of the Command Center that founding an alliance takes.
constexpr int kFoundingLevel = 3;

}  // namespace

void closeNoAllianceScreen() {
    if (l_command->getModuleByName(modules::Alliance_Nothing))
        l_command->destoryModule(modules::Alliance_Nothing);
}

void Alliance_NothingLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_Union_Post, &Alliance_NothingLogic::onPost);
}

void Alliance_NothingLogic::onPost() {
    if (l_profile->union_->getUnionInfo().leagueJob <= 0) return;
    // This screen goes for good, so that later news of the post cannot reopen the hub over what the player
    // has opened since; the hub opens here only where founding or joining has not opened it already.
    close();
    if (l_command->getModuleByName(modules::Alliance_Menu)) return;
    l_msgSender->sendMessage(CG_REQUEST_LEAGUE_GIFT_LIST);
    l_framework->closeAllPanel();
    l_command->createModule(modules::Alliance_Menu);
}

void Alliance_NothingLogic::onButton_CJClick() {
    const int type = toInt(BuildingType::CommandCenter);
    const auto centres = l_profile->building->getBuildingByID(type);
    if (std::ranges::any_of(centres, [](const auto& centre) { return centre->level >= kFoundingLevel; }))
        return l_command->createModule(modules::Alliance_Create);
    l_QvTipsLabel->alert(
        l_lang->getClientText("NO_LV_BUILDING", Profile_Building::getBuildingName(type), kFoundingLevel),
        SHOWTYPE::DOWN);
}

void Alliance_NothingLogic::onButton_JRClick() {
    l_command->createModule(modules::Alliance_Join);
}

}  // namespace qf
