/*
 * Turns a territory into a readable row: its tower's sheet row leads to the galaxy and the buff,
 * and the galaxy's id to its name. That id is kept for the button, which shows the galaxy on the
 * map.
 */
#include "script/quillfen/union/logic/Alliance_LingdiList_GalaxyItemLogic.h"

#include "platform/widget/Text.h"
#include "script/base/language/Lang.h"
#include "script/component/Countdown.h"
#include "script/quillfen/union/model/Territory.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {

namespace {

/// The countdown first shows a second after the row is filled.
constexpr double kFirstTick = 1;

}  // namespace

void Alliance_LingdiList_GalaxyItemLogic::updateView(const WireBattleMarkStar& territory) {
    const auto& towers = l_cfg2profile->leagueBattle_LeagueBattle;
    const int tower = territory.markTowerId;
    galaxyId_ = towers.getGalaxyId<int>(tower);
    view->Text_Name->setText(std::string{l_cfg2profile->world_galaxy.getGalaxyName(galaxyId_)});
    // A status without a text key leaves the label as it was.
    if (const auto key = territoryStateKey(territory.status))
        view->Text_MZ->setText(l_lang->getClientText(*key));
    view->Text_BUFF->setText(territoryBuffText(towers.getBuffName(tower), towers.getBuffNum(tower)));

    // Copied by value because the lambdas run after this call has returned, when the territory
    // reference may no longer be valid.
    const Long lostTime = territory.lostTime;
    after(kFirstTick, [this, lostTime] {
        countDown(*view->Text_ZDL, [lostTime] { return l_profile->role->secondsUntil(lostTime); });
    });
}

void Alliance_LingdiList_GalaxyItemLogic::onButton_PZClick() {
    showTerritoryOnMap(galaxyId_);
}

}  // namespace qf
