/*
 * Draws one reinforcing fleet and runs the countdown that its state calls for. The fleet's flag
 * picks which labels and button show and which label counts; a fleet in neither of the two states
 * gets no countdown. Both ways for a countdown to end meet in finish, which puts the label at zero
 * and then tells the host.
 */
#include "script/quillfen/union/logic/BBuild_ItemLogic.h"

#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "script/base/enum/Enum_Army.h"
#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/base/util/StringUtil.h"
#include "script/component/Countdown.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {

namespace {

constexpr double kTick = 1;

}  // namespace

void BBuild_ItemLogic::updateView(const StationedFleetRow& row) {
    // Kept before anything else, as countDownOn, finish and the button's tap all read the row from
    // here.
    row_ = row;
    const WireReinforce& fleet = row.fleet;
    view->label_name->setText(fleet.armyName);
    view->label_Number_4->setText(fleet.roleName);
    view->label_Number_3->setText(std::to_string(fleet.soldiersNum));
    view->label_Number_2->setText(std::to_string(fleet.power));
    const auto& flagships = l_cfg2profile->hero_Hero;
    if (flagships.hasRow(fleet.heroTemplateId)) {
        view->image_icon->setImage(picturePath("image/ship/", flagships.getHeroIcon(fleet.heroTemplateId)));
    }
    if (fleet.flag == toInt(ArmyStateType::Fighting)) {
        view->text_time->setVisible(false);
        view->Text_14->setVisible(false);
        view->Button_Expedition->setVisible(false);
        countDownOn(*view->label_Number_5);
    } else if (fleet.flag == toInt(ArmyStateType::Battle)) {
        view->label_5->setVisible(false);
        view->label_Number_5->setVisible(false);
        view->Button_Expedition->setVisible(true);
        countDownOn(*view->text_time);
    } else {
        // No countdown: the row shows what it knows, and may send the fleet home.
        view->label_5->setVisible(false);
        view->label_Number_5->setVisible(false);
        view->Text_14->setVisible(false);
        view->text_time->setVisible(false);
    }
}

void BBuild_ItemLogic::countDownOn(Text& label) {
    const Long limitTime = row_.fleet.limitTime;
    // A time already past would otherwise have the row call ended() from inside its own
    // updateView; the delay lets the drawing finish first.
    if (l_profile->role->secondsUntil(limitTime) <= 0) {
        // Over already: the label keeps its text until the first tick ends it.
        after(kTick, [this, &label] { finish(label); });
        return;
    }
    // limitTime is an end time, not a length, so the seconds left are worked out anew at each call
    // and a late tick doesn't shift the end.
    countDown(label, [limitTime] { return l_profile->role->secondsUntil(limitTime); },
              {this, [this, &label] { finish(label); }});
}

void BBuild_ItemLogic::finish(Text& label) {
    stopCountDown(label);
    label.setText(StringUtil::formatDuration(0));
    if (row_.fleet.flag == toInt(ArmyStateType::Fighting)) view->Button_Expedition->setVisible(true);
    // This stays last: the host may rebuild its list in answer and destroy this row, so no member
    // may be touched after it.
    row_.ended();
}

}  // namespace qf
