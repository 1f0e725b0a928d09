#include "script/quillfen/home/model/OnlineGift.h"

#include "script/base/util/Number.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

constexpr int kGiftCount = 10;

/// The gift's row, or nothing once all have been claimed (or for any level that names none).
std::optional<int> rowOf(const OnlineGift& gift) {
    const auto level = withinRange(gift.levelcode, 1, kGiftCount);
    if (!level) return std::nullopt;
    return kOnlineGiftRowBeforeFirst + *level;
}

}  // namespace

std::optional<Long> onlineGiftDueTime(const OnlineGift& gift) {
    const auto row = rowOf(gift);
    if (!row) return std::nullopt;
    const double wait = kMillisPerSecond * l_cfg2profile->timeGift_TimeGift.getGiftTime(*row);
    return floorToInt64(static_cast<double>(gift.whattime) + wait);
}

std::optional<int> onlineGiftChest(const OnlineGift& gift) {
    const auto row = rowOf(gift);
    if (!row) return std::nullopt;
    return l_cfg2profile->timeGift_TimeGift.getChestID<int>(*row);
}

}  // namespace qf
