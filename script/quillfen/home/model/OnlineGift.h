#pragma once

#include <optional>

#include "script/stores/Profile_Packs.h"

namespace qf {

/// The online gifts are the time gift sheet's rows from this one on, the first of them at `levelcode` 1.
inline constexpr int kOnlineGiftRowBeforeFirst = 1100;

/// When the next online gift can be claimed, on the server's clock. Nothing once all have been.
[[nodiscard]] std::optional<Long> onlineGiftDueTime(const OnlineGift& gift);

/// The item that it holds. Nothing once all have been claimed.
[[nodiscard]] std::optional<int> onlineGiftChest(const OnlineGift& gift);

}  // namespace qf
