/*
 * Draws one rally and keeps its time running. updateView stores the rally first, because the
 * target, the join button and the countdown read the stored copy, and a tap hands that copy on to
 * the fleet choice. The end of the countdown hides the join button, whatever showJoin had decided
 * before.
 */
#include "script/quillfen/union/logic/Focus_Apply_ItemLogic.h"

#include <memory>

#include <fmt/format.h>

#include "platform/widget/Text.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/Countdown.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/model/RallyRows.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/Profile_World.h"

namespace qf {

void Focus_Apply_ItemLogic::updateView(const WireLeagueFocus& rally) {
    rally_ = rally;
    showTarget();
    view->Text_name->setText(rally.senderName);
    // The message brings only the fleets that have joined; the limit comes from the level of the
    // player's own alliance. With 3 fleets and room for 5 the text reads 3/5.
    const int capacity = rallyCapacity(l_profile->union_->getUnionInfo().leagueLevel);
    view->Text_armynumber->setText(fmt::format("{}/{}", rally.curArmyNum, capacity));
    startCountDown();
    view->Text_tragzuobiao->setText(
        StringUtil::coordinates(rally.targetStarPosX, rally.targetStarPosY, rally.targetStarPosZ));
    view->Text_tragname->setText(rally.targetStarName);
    showJoin();
}

void Focus_Apply_ItemLogic::showTarget() {
    using Target = Focus_Apply_ItemControl::Target;
    // A star type without a case of its own falls to None, so an unexpected number from the server
    // still draws a row.
    switch (StarType{rally_.targetStarType}) {
        case StarType::Planet: return view->show(Target::Planet);
        case StarType::MainGalaxy: return view->show(Target::MainStar);
        case StarType::Beacon: return view->show(Target::Beacon);
        case StarType::DefenseTower: return view->show(Target::Tower);
        default: return view->show(Target::None);
    }
}

void Focus_Apply_ItemLogic::showJoin() {
    const int capacity = rallyCapacity(l_profile->union_->getUnionInfo().leagueLevel);
    const RallyJoin join = rallyJoinOf(rally_, capacity, l_profile->role->getRoleName());
    // Own hides the button. Full and Joined leave it in sight but disabled, with a text that says
    // why, and Open alone enables it.
    view->Button_PZ->setVisible(join != RallyJoin::Own);
    view->Button_PZ->setEnabled(join == RallyJoin::Open);
    if (join == RallyJoin::Full)
        view->Text_7->setText(l_lang->getClientText("Focus_Apply_ItemLogic_BE_FULL"));
    if (join == RallyJoin::Joined)
        view->Text_7->setText(l_lang->getClientText("Focus_Apply_ItemLogic_BE_JOINED"));
}

void Focus_Apply_ItemLogic::startCountDown() {
    const Long left = rally_.focusOverTime;
    // Shared by the copies that the countdown makes of it: the first call shows the time as it came.
    auto firings = std::make_shared<int>(0);
    // The rally gives the time left, not an end time, so the count of calls stands in for a clock.
    // Each start makes a new counter, and a redrawn row begins at 0 again.
    countDown(
        *view->Text_time,
        [left, firings] {
            // With 90 left the calls pass 90 and 0, then 90 and 1, then 90 and 2. An empty result
            // goes on as -1, which keeps it apart from a shown 0.
            const auto shown = rallySecondsShown(left, (*firings)++);
            return shown ? *shown : -1;
        },
        {this,
         [this] {
             view->Text_time->setText(StringUtil::formatShortDuration(0));
             view->Button_PZ->setVisible(false);
         }},
        StringUtil::formatShortDuration);
}

// The fleet choice needs the whole rally: its id for the join and both star positions for the
// march.
void Focus_Apply_ItemLogic::onButton_PZClick() {
    // The row shows the rally as joined only once the server says so.
    l_command->createModule(modules::Focus_Ship_Expedition, rally_);
}

}  // namespace qf
