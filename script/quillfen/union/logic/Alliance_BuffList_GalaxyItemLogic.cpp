/*
 * Shows one territory with its state and the time until it is lost, and shows it on the map when
 * the button is pressed. The galaxy id is kept from the fill for that button. The countdown starts
 * a tick after the fill, so the row's time is first written then.
 */
#include "script/quillfen/union/logic/Alliance_BuffList_GalaxyItemLogic.h"

#include "platform/widget/Text.h"
#include "script/base/language/Lang.h"
#include "script/component/Countdown.h"
#include "script/component/Theme.h"
#include "script/quillfen/union/model/Territory.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {

namespace {

constexpr double kFirstTick = 1;

}  // namespace

void Alliance_BuffList_GalaxyItemLogic::updateView(const WireLeagueBuff& entry) {
    galaxyId_ = entry.belongGalaxy;
    view->Text_Name->setText(std::string{l_cfg2profile->world_galaxy.getGalaxyName(galaxyId_)});
    const bool peace = entry.status == TerritoryStatus::kPeace;
    // Any status but kPeace takes the second text, and the colours are then left untouched.
    view->Text_MZ->setText(l_lang->getClientText(peace ? "Alliance_BuffList_GalaxyItemLogic_STATE_ZHANBEI"
                                                       : "Alliance_BuffList_GalaxyItemLogic_STATE_ZHENGDUO"));
    if (peace) {
        view->Text_MZ->setColor(theme::kGood);
        view->Text_ZDL->setColor(theme::kGood);
    }
    view->label_ZDL->setText(l_lang->getClientText("Alliance_BuffList_GalaxyItemLogic_STOP_TIME") +
                             l_lang->getClientText("PUBLIC_COLON"));
    const Long lostTime = entry.lostTime;
    // The time is captured by value because entry is only a reference, while the clock reads it
    // long after this call has returned.
    after(kFirstTick, [this, lostTime] {
        countDown(*view->Text_ZDL, [lostTime] { return l_profile->role->secondsUntil(lostTime); });
    });
}

void Alliance_BuffList_GalaxyItemLogic::onButton_PZClick() {
    showTerritoryOnMap(galaxyId_);
}

}  // namespace qf
