#pragma once

#include "script/base/enum/Enum_Queue.h"
#include "script/stores/Profile_Vip.h"

namespace qf {

/// When one view offers the VIP's privilege of finishing a nearly done job at no cost.
///
/// Building and research qualify whenever the view is drawn. Its countdown may also make the offer as the
/// time runs down, but only once in the view's life.
class FreeFinish {
public:
    /// Defense platforms qualify in some views, and there only through the countdown.
    enum class Platforms { Never, ByCountdown };

    explicit FreeFinish(Platforms platforms) : platforms_(platforms) {}

    /// Reads the VIP state, which then holds until the next drawing.
    [[nodiscard]] bool offerOnDraw(QueueType type, double secondsLeft);
    [[nodiscard]] bool offerOnTick(QueueType type, double secondsLeft);

private:
    [[nodiscard]] bool covers(QueueType type, double secondsLeft) const;

    Platforms platforms_;
    VipRecord vip_;
    bool offeredOnTick_ = false;
};

}  // namespace qf
