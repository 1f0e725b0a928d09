/*
 * Shows a mine and offers what the player may do with it, which depends on who holds it. setView
 * hides the action buttons and creates reveal_; draw then fills in the texts and reveals the
 * buttons that apply, so setView has to come first. The click handlers read the panel's current
 * star again and pass it on to other modules.
 */
#include "script/quillfen/world/logic/MineInfoLogic.h"

#include <fmt/format.h>

#include "script/base/enum/Enum_Build.h"
#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/model/Stars.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Union.h"

namespace qf {
namespace {

constexpr auto kEffect = "tansuokuangdian-texiao";

std::string minePicture(StarResType kind) {
    switch (kind) {
        case StarResType::TypeA: return "image/world/mine_crystal.png";
        case StarResType::TypeB:
        case StarResType::TypeTA: return "image/world/mine_titanium.png";
        case StarResType::TypeC: return "image/world/mine_energy.png";
        default: return "image/world/mine_ore.png";
    }
}

}  // namespace

void MineInfoLogic::setView() {
    setShown({view->Button_Attack, view->Button_Investigate, view->Button_Info, view->Image_23,
              view->Image_24, view->Image_25},
             false);
    reveal_.emplace(*this, *view->Sprite_Icon, kEffect);
    reveal_->startBase();
}

// False as well while the panel has no star.
bool MineInfoLogic::heldByPlayer() const {
    return star() && star()->param.roleId == l_profile->role->getRoleId();
}

void MineInfoLogic::draw(const StarRecord& star) {
    view->Sprite_Icon->setImage(minePicture(star.resType));
    view->Text_PlayerName_2->setText(
        l_lang->getClientText(fmt::format("Star_ResType_Name{}", toInt(star.resType))));
    view->Text_ZB_Number->setText(placeOf(star));
    view->Text_BaseName_2->setText(std::to_string(star.param.resLevel.value_or(1)));
    view->Text_AllianceName_2->setText(
        star.param.roleName.value_or(l_lang->getClientText("MineInfoLogic_NO_DOMINATE")));

    // Looks the holder up anew at each call, so a reveal that consults it later goes by the star
    // of that moment and not by the one drawn here.
    const auto notMine = [this] { return !heldByPlayer(); };
    if (heldByPlayer()) {
        setShown({view->Button_Attack, view->Button_Investigate, view->Image_23, view->Image_24}, false);
    } else if (star.param.roleId) {
        const Profile_Union& alliance = *l_profile->union_;
        // The check for a league comes first, so the union's data is read only when there is one,
        // and a player without a league is never taken for an ally.
        const bool allied =
            alliance.isHaveLeague() && star.param.leagueId == alliance.getUnionInfo().leagueId;
        // For an ally's mine neither button is revealed, so after setView they simply stay hidden.
        if (!allied) {
            view->Text_9->setText(l_lang->getClientText("MineInfoLogic_ATTACK"));
            reveal_->reveal({view->Button_Investigate, view->Image_23, 0, "chuxian-zhencha"}, notMine);
            reveal_->reveal({view->Button_Attack, view->Image_24, 225, "chuxian-caiji"}, notMine);
        }
    } else {
        // A free mine uses the same button as an attack, under another caption, and has nobody to
        // investigate.
        view->Text_9->setText(l_lang->getClientText("MineInfoLogic_COLLECT"));
        reveal_->reveal({view->Button_Attack, view->Image_24, 225, "chuxian-caiji"}, notMine);
    }
    reveal_->reveal({view->Button_Info, view->Image_25, 135, "chuxian-xiangqing"});
    hideQueue();
}

void MineInfoLogic::onButton_AttackClick() {
    // Attacking and gathering both lead to the expedition module. The holder is checked again here
    // because the star may have changed hands since the button was revealed.
    if (star() && !heldByPlayer()) l_command->createModule(modules::Ship_Expedition, expeditionTo(*star()));
}

void MineInfoLogic::onButton_InvestigateClick() {
    constexpr int kRadar = toInt(BuildingType::Radar);
    if (!l_profile->building->hasBuilding(kRadar, 1)) {
        // Unlike the other panels, this one says it plainly.
        l_QvTipsLabel->alert(l_lang->getClientText("NO_BUILDING", Profile_Building::getBuildingName(kRadar)));
        return;
    }
    l_command->createModule(modules::Detect, star());
}

void MineInfoLogic::onButton_InfoClick() {
    openChild(modules::MineInfo_Desc, star());
}

void MineInfoLogic::onButton_20Click() {
    l_command->createModule(modules::Favorites_pop, star());
}

}  // namespace qf
