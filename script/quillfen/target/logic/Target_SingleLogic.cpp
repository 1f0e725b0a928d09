/*
 * Shows the personal target from the profile store, redrawn whenever g_signal_Target_Personal
 * fires. updateView builds the stage markers and keeps the stage ids and their top threshold,
 * which updateTarget needs for the bar and the reward rows. The signal may come before that, so
 * updateTarget goes no further than the heading and description until shown_ is set and a target
 * is present.
 */
#include "script/quillfen/target/logic/Target_SingleLogic.h"

#include <algorithm>

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Mission.h"
#include "script/quillfen/target/logic/TargetRows.h"
#include "script/quillfen/target/logic/Target_Single_DescLogic.h"
#include "script/quillfen/target/model/TargetGoals.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Target.h"
#include "script/stores/signal/Signal_Target.h"

namespace qf {
namespace {

constexpr Long kTargetSpan = 24 * 60 * 60 * 1000LL;
constexpr double kTick = 0.9;

}  // namespace

void Target_SingleLogic::setView() {
    l_framework->setPanelSize(*view);
    view->LoadingBar_1->setPercent(0);
}

void Target_SingleLogic::requestMsg() {
    l_msgSender->sendMessage(CG_GET_PERSONAL_TARGET);
}

void Target_SingleLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_Target_Personal, &Target_SingleLogic::updateTarget);
}

void Target_SingleLogic::updateView() {
    // Stages and top must be in place before shown_ lets updateTarget use them.
    stages_ = goalIds([](int type) { return type == kPersonalStage; });
    top_ = buildStageMarkers(*view->Image_21, *view->jieduan, *view->shuju, stages_);
    shown_ = true;
    updateTarget();
}

void Target_SingleLogic::updateTarget() {
    ListView& list = *view->ListView_1;
    list.removeAllChildren();
    addTargetTitle(list, l_lang->getClientText("TARGET_XXSM"));
    addView<Target_Single_DescControl>(list);
    const auto& target = l_profile->target->getPersonalTarget();
    if (!target || !shown_) return;

    // Points beyond the last stage are cut off: 950 against a top of 800 shows 800 and a full bar.
    // The reward rows can use the cut score too, as no stage's threshold exceeds the top.
    const int score = std::min(target->personalScore, top_);
    view->Text_Number->setText(std::to_string(score));
    view->LoadingBar_1->setPercent(std::clamp(divideOrZero(score, top_) * 100, 0.0, 100.0));

    // A refresh at the end of the clock's range leaves the end there, a countdown that never runs out.
    const Long end = addSaturating(target->lastRefreshTime, kTargetSpan);
    // Each redraw starts a new countdown, so the old one, which holds the earlier end, has to stop
    // first. The text is cleared because a tick writes only while time is left; a span already
    // over shows blank.
    countdown_.cancel();
    view->Text_Time->setText("");
    countdown_ = every(kTick, [this, end] {
        const double left = l_profile->role->secondsUntil(end);
        if (left > 0) view->Text_Time->setText(StringUtil::formatDuration(left));
    });

    addTargetMissions(list, target->missionIds, false);
    addRewardTable(list, l_lang->getClientText("TARGET_JFJL"), stages_,
                   [score](int threshold) { return score >= threshold; });
}

}  // namespace qf
