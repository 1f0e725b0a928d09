#pragma once

#include <optional>

#include "script/rules/packs/TimeGifts.h"
#include "script/stores/Profile_Packs.h"

namespace qf {

/// When the next online gift can be claimed, on the server's clock. Nothing once all have been.
[[nodiscard]] std::optional<Long> onlineGiftDueTime(const OnlineGift& gift);

/// The item that it holds. Nothing once all have been claimed.
[[nodiscard]] std::optional<int> onlineGiftChest(const OnlineGift& gift);

}  // namespace qf
