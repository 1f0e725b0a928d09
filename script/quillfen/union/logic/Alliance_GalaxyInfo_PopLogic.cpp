/*
 * Shows one territory with its buff, owner and time to the next change, and offers to enter it or
 * to change the alliance's ties with it. The territory arrives with updateView; until then,
 * drawing, entering and allying do nothing. Entering goes through jump_, which closes this popup
 * on arrival. A change of ties is just sent, and the buttons follow when the signal for the list
 * of allies calls draw again.
 */
#include "script/quillfen/union/logic/Alliance_GalaxyInfo_PopLogic.h"

#include <fmt/format.h>

#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/component/HomeBars.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/quillfen/union/model/Emblem.h"
#include "script/quillfen/union/model/Territory.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/model/Contest.h"
#include "script/quillfen/world/model/Places.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/Tools.h"
#include "script/stores/signal/Signal_Union.h"

namespace qf {

// Works out the main star's place from territory_ on each call instead of keeping one, so a
// repeated jump follows the territory shown now. With no territory or no valid place it alerts and
// gives nothing back. On arrival the galaxy area module is closed along with this popup.
Alliance_GalaxyInfo_PopLogic::Alliance_GalaxyInfo_PopLogic()
    : jump_{*this,
            {.placeToRepeat = [this]() -> std::optional<StarPlace> {
                 const auto place =
                     territory_ ? placeIn(territory_->belongGalaxy, kMainStarSlot) : std::nullopt;
                 if (!place) StarJump::alertBadPlace();
                 return place;
             },
             .onArrival =
                 [this](const Shared<StarRecord>&) {
                     l_command->destoryModule(modules::GalaxyArea);
                     close();
                 }}} {}

void Alliance_GalaxyInfo_PopLogic::setView() {
    placeAboveBottomBar(node(), *view->panel, *view->Sprite_Production);
}

void Alliance_GalaxyInfo_PopLogic::requestMsg() {
    // The popup can be drawn before the answer comes, and the allied state is then whatever the
    // store already holds.
    l_msgSender->sendMessage(CG_GET_ALLY_INFO_FORSTAR);
}

void Alliance_GalaxyInfo_PopLogic::addSlot() {
    // The alliance store has taken the new list of allies by then.
    redrawOn(&Alliance_GalaxyInfo_PopLogic::draw, g_signal_Union_Allies);
}

void Alliance_GalaxyInfo_PopLogic::updateView(const TerritoryArgs& territory) {
    territory_ = territory;
    draw();
}

void Alliance_GalaxyInfo_PopLogic::draw() {
    if (!territory_) return;
    const TerritoryArgs& territory = *territory_;
    const Profile_Union& alliance = *l_profile->union_;
    const UnionRecord& own = alliance.getUnionInfo();
    // The choice of buttons is left to one function that gets plain facts. Allying needs both an
    // alliance and a job number of at least DEPUTY, so the comparison relies on higher jobs having
    // higher numbers.
    const TerritoryButtons buttons = territoryButtons({
        .status = territory.status,
        .wild = territory.belong == Galaxy_Type_Enum::WILD,
        .mayAlly = alliance.isHaveLeague() && own.leagueJob >= toInt(JobType::DEPUTY),
        .ours = territory.leagueId == own.leagueId,
        .allied = alliance.getIsAllyByGalaxyID(territory.belongGalaxy),
    });
    view->Button_NowShip->setVisible(buttons.firstEnter);
    view->Button_NowShip_1->setVisible(buttons.secondEnter);
    view->Button_lianhe->setVisible(buttons.unite);
    view->Button_jiesan->setVisible(buttons.dissolve);
    drawTexts();
}

void Alliance_GalaxyInfo_PopLogic::drawTexts() {
    const TerritoryArgs& territory = *territory_;
    const auto& towers = l_cfg2profile->leagueBattle_LeagueBattle;
    view->Text_16->setText(std::string{l_cfg2profile->world_galaxy.getGalaxyName(territory.belongGalaxy)});
    view->info_1->setText(fmt::format("{} {}%", towers.getBuffName(territory.markTowerId),
                                      buffPercent(towers.getBuffNum(territory.markTowerId))));
    view->info_2->setText(l_lang->getClientText("Alliance_GalaxyInfo_PopLogic_GALAXY_NUM", territory.sandId));
    const bool war = territory.status == toInt(State_Enum::WAR);
    // These two swap: war shows di_5, and any other status shows di_4.
    view->di_4->setVisible(!war);
    view->di_5->setVisible(war);
    // A positive lostTime means a change is due, and both time labels get the same text, whatever
    // the status. Zero or less shows the fixed "not open" texts instead.
    if (territory.lostTime > 0) {
        // Some statuses may have no text key, and the label is then cleared so that no earlier
        // wording stays behind.
        const auto key = galaxyInfoStateKey(territory.status);
        view->info_3->setText(key ? l_lang->getClientText(*key) : std::string{});
        // Worked out at the moment of drawing. Nothing in this class counts it down, so it changes
        // with the next draw.
        view->info_4->setText(Tools::timeUntil(territory.lostTime));
        view->info_5->setText(Tools::timeUntil(territory.lostTime));
    } else {
        view->info_3->setText(l_lang->getClientText("Alliance_GalaxyInfo_PopLogic_NO_OPEN"));
        view->info_4->setText(l_lang->getClientText("Alliance_GalaxyInfo_PopLogic_OPEN_TIME"));
        view->info_5->setText(l_lang->getClientText("Alliance_GalaxyInfo_PopLogic_OPEN_TIME"));
    }
    const bool wild = territory.belong == Galaxy_Type_Enum::WILD;
    view->Text_lianmengmingcheng->setText(wild ? std::string{} : territory.leagueName);
    // A wild territory has no owner, so its name and emblem are blanked even if the arguments
    // carry some. An emblem without a path falls back to the blank picture too, so setImage
    // doesn't get an empty path.
    const std::string emblem = wild ? std::string{} : emblemPath(territory.img);
    view->Image_lianmengtubiao->setImage(emblem.empty() ? kBlankEmblem : emblem);
}

void Alliance_GalaxyInfo_PopLogic::enter() {
    if (!territory_) return;
    // The place is checked here, before the jump starts. If there is none, the player gets the
    // same alert as for a repeated jump.
    if (const auto place = placeIn(territory_->belongGalaxy, kMainStarSlot))
        return jump_.startUnchecked(*place);
    StarJump::alertBadPlace();
}

void Alliance_GalaxyInfo_PopLogic::ally(int allyType) {
    if (!territory_) return;
    // The next list of allies shows the outcome.
    l_msgSender->sendMessage(CG_ALLY_OR_UNALLY_FORSTAR, {.starId = territory_->starId, .allyType = allyType});
}

}  // namespace qf
