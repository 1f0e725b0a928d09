/*
 * Shows a beacon's state and offers the actions that fit the player's standing towards it. setView
 * puts a placeholder in the texts, and draw replaces those it has data for, then picks between the
 * buttons for a contested beacon and those for one that the player's alliance holds. The fleet
 * buttons share openFleets and differ in the goType they pass. That method names onSent as the
 * listener, so the result of a send comes back to this panel.
 */
#include "script/quillfen/world/logic/Player_MineLogic.h"

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/model/Contest.h"
#include "script/quillfen/world/model/Stars.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Union.h"

namespace qf {

void Player_MineLogic::setView() {
    setShown({view->Button_46, view->Button_Info, view->Button_45, view->Button_Info2, view->Button_jijie},
             false);
    const std::string none = l_lang->getClientText("Player_MineLogic_NULL");
    for (Text* each : {view->Text_PlayerName_2, view->Text_AllianceName_2, view->Text_time})
        each->setText(none);
}

void Player_MineLogic::draw(const StarRecord& star) {
    hideQueue();
    view->Text_ZB_Number->setText(placeOf(star));
    const auto& marks = l_cfg2profile->mark_mark;
    // A galaxy without a row in the sheet keeps the placeholder from setView.
    if (marks.hasRow(star.galaxyId)) {
        view->Text_PlayerName_2->setText(fmt::format("{}+{}%", marks.getBuffName(star.galaxyId),
                                                     buffPercent(marks.getBuffNum(star.galaxyId))));
    }
    view->Text_88->setText(contestStateText(star.state, ContestPanel::Beacon));

    const auto& holder = star.marks.playerMine;
    if (holder) {
        view->Text_AllianceName_2->setText(holder->leagueName);
        view->Text_time->setText("");
        const Long lostTime = holder->lostTime;
        // The end time is captured by value, so the countdown doesn't depend on the star record
        // that draw was given. Once the time is up the text is empty.
        view->Text_time->every(kBeaconTick, [label = view->Text_time, lostTime] {
            label->setText(countdownText(lostTime, CountdownEnd::Empty));
        });
    }
    const Profile_Union& alliance = *l_profile->union_;
    const bool attackable = star.state == State_Enum::NONE;
    // The alliances are compared by name. Without a holder, or without an alliance of the player's
    // own, the beacon is never ours.
    const bool ours =
        alliance.isHaveLeague() && holder && alliance.getUnionInfo().leagueName == holder->leagueName;
    // In state NONE even the holder's members get the contest buttons. In any other state they get
    // Button_Info and Button_Info2, and everyone else still gets the contest pair. The rally also
    // needs an alliance, so a player without one sees the pair alone.
    const bool contest = attackable || !ours;
    setShown({view->Button_45, view->Button_46}, contest);
    setShown({view->Button_Info, view->Button_Info2}, !contest);
    setShown({view->Button_jijie, view->a_5}, contest && alliance.isHaveLeague());
}

void Player_MineLogic::openFleets(GoType goType) {
    if (!star()) return;
    ExpeditionArgs target = expeditionTo(*star());
    target.atype = toInt(StarType::Beacon);
    target.goType = goType;
    // The panel stays beneath the fleet screen and tells how a send from there went.
    target.asker = {this, &Player_MineLogic::onSent};
    l_command->createModule(modules::Alliance_Fleet, target);
}

void Player_MineLogic::onButton_46Click() {
    l_command->createModule(modules::Detect, star());
}

void Player_MineLogic::onButton_jijieClick() {
    l_QvTipsLabel->alert(l_lang->getClientText("Alliance_MenuLogic_FUNCTION_ON_OPEN"), SHOWTYPE::DOWN);
}

void Player_MineLogic::onButton_20Click() {
    l_command->createModule(modules::Favorites_pop, star());
}

// A success clears the other panels along with this one, so the player is back at the map. A
// refusal closes this panel and leaves the rest of the stack alone.
void Player_MineLogic::onSent(const CommonResultMsgMessage& result) {
    if (result.succeeded()) {
        l_framework->closeAllPanel();
        close();
        l_QvTipsLabel->alertResult("GOBATTLE_RESULT_", result.result);
        return;
    }
    // One text for every refusal.
    close();
    l_QvTipsLabel->alert(l_lang->getClientText("CG_GOBATTLE_RESULT_PEACE"), SHOWTYPE::DOWN);
}

}  // namespace qf
