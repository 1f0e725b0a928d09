/*
 * Decides whether a job can be finished free at this moment. The VIP state is read in offerOnDraw
 * and reused by offerOnTick, so a view must draw before its ticks can count on it.
 */
#include "script/quillfen/queue/model/FreeFinish.h"

#include <cmath>

#include "script/quillfen/queue/model/JobAction.h"
#include "script/rules/queue/FreeFinish.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {

bool FreeFinish::offerOnDraw(QueueType type, double secondsLeft) {
    const auto vip = l_profile->vip->getVipInfo();
    vip_ = vip ? *vip : VipRecord{};
    return isDevelopment(type) && vip_.vipLv > 0 && covers(type, secondsLeft);
}

bool FreeFinish::offerOnTick(QueueType type, double secondsLeft) {
    const bool qualifies = isDevelopment(type) || platforms_ == Platforms::ByCountdown;
    // The flag is set only when an offer is made, so earlier ticks keep asking and later ones get
    // false.
    if (offeredOnTick_ || !qualifies || !covers(type, secondsLeft)) return false;
    offeredOnTick_ = true;
    return true;
}

bool FreeFinish::covers(QueueType type, double secondsLeft) const {
    // Rounded up, so that 0.0004 seconds left still counts as one millisecond.
    return finishesFreeNow(type, static_cast<Long>(std::ceil(secondsLeft * kMillisPerSecond)),
                           l_profile->role->getCurTimestamp(), vip_.vipEndTime,
                           static_cast<Long>(vip_.vip_expedTime));
}

}  // namespace qf
