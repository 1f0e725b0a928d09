#include "script/quillfen/queue/model/FreeFinish.h"

#include "script/quillfen/queue/model/JobAction.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {

bool FreeFinish::offerOnDraw(QueueType type, double secondsLeft) {
    const auto vip = l_profile->vip->getVipInfo();
    vip_ = vip ? *vip : VipRecord{};
    return isDevelopment(type) && vip_.vipLv > 0 && covers(secondsLeft);
}

bool FreeFinish::offerOnTick(QueueType type, double secondsLeft) {
    const bool qualifies =
        isDevelopment(type) || (type == QueueType::Defense_platform && platforms_ == Platforms::ByCountdown);
    if (offeredOnTick_ || !qualifies || !covers(secondsLeft)) return false;
    offeredOnTick_ = true;
    return true;
}

bool FreeFinish::covers(double secondsLeft) const {
    return l_profile->role->getCurTimestamp() < vip_.vipEndTime &&
           secondsLeft <= vip_.vip_expedTime / kMillisPerSecond;
}

}  // namespace qf
