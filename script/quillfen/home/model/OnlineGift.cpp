#include "script/quillfen/home/model/OnlineGift.h"

#include "script/base/util/Number.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

constexpr int kGiftCount = 10;

Long rowOf(const OnlineGift& gift) {
    return kOnlineGiftRowBeforeFirst + gift.levelcode;
}

}  // namespace

std::optional<Long> onlineGiftDueTime(const OnlineGift& gift) {
    if (gift.levelcode < 1 || gift.levelcode > kGiftCount) return std::nullopt;
    const double wait = kMillisPerSecond * l_cfg2profile->timeGift_TimeGift.getGiftTime(rowOf(gift));
    return floorToInt64(static_cast<double>(gift.whattime) + wait);
}

int onlineGiftChest(const OnlineGift& gift) {
    return l_cfg2profile->timeGift_TimeGift.getChestID<int>(rowOf(gift));
}

}  // namespace qf
