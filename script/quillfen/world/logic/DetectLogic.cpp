/*
 * Shows the target from the star's record, then sends the scouting request and reports its result.
 * The record is optional throughout: without one, nothing is filled in and a tap sends nothing.
 */
#include "script/quillfen/world/logic/DetectLogic.h"

#include "script/base/util/StringUtil.h"
#include "script/component/Portrait.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/world/model/Places.h"
#include "script/stores/Profile_World.h"

namespace qf {

void DetectLogic::updateView(const Shared<StarRecord>& star) {
    if (!star) return;
    view->Text_57->setText(star->param.roleName.value_or(""));
    if (star->param.roleImg) showPortrait(*view->Image_54, *star->param.roleImg);
    const auto place = placeIn(star->galaxyId, star->posZ);
    if (!place) return;
    view->Text_ZB_Number->setText(placeText(*place));
    // The time depends on the galaxy's coordinates and not on the slot. It comes in milliseconds
    // and is formatted in seconds, so 90000 is passed on as 90.
    const double millis = Profile_World::getscoutsTime(place->galaxy.x, place->galaxy.y);
    view->Text_48_Copy->setText(StringUtil::formatDuration(millis / 1000));
}

void DetectLogic::onButton_TJClick() {
    if (const auto& star = argu()) ask(CG_DETECTSTAR, {.starId = star->starId}, &DetectLogic::onScouted);
}

void DetectLogic::onScouted(const CommonResultMsgMessage& answer) {
    close();
    l_QvTipsLabel->alertResult("DETECTSTAR_RESULT_", answer.result);
}

}  // namespace qf
