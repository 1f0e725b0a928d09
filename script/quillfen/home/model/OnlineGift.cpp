/*
 * Finds the sheet row for a gift's levelcode and reads from it when the gift falls due and which
 * chest it holds; without a row both are empty.
 */
#include "script/quillfen/home/model/OnlineGift.h"

#include "script/base/util/Number.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

std::optional<int> rowOf(const OnlineGift& gift) {
    return onlineGiftRow(gift.levelcode);
}

}  // namespace

std::optional<Long> onlineGiftDueTime(const OnlineGift& gift) {
    const auto row = rowOf(gift);
    if (!row) return std::nullopt;
    // The sheet counts in seconds: 300 there adds 300000 to whattime.
    const double wait = kMillisPerSecond * l_cfg2profile->timeGift_TimeGift.getGiftTime(*row);
    return floorToInt64(static_cast<double>(gift.whattime) + wait);
}

std::optional<int> onlineGiftChest(const OnlineGift& gift) {
    const auto row = rowOf(gift);
    if (!row) return std::nullopt;
    return l_cfg2profile->timeGift_TimeGift.getChestID<int>(*row);
}

}  // namespace qf
