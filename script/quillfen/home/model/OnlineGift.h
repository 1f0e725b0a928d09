#pragma once

#include <optional>

#include "script/stores/Profile_Packs.h"

namespace qf {

/// When the next online gift can be claimed, on the server's clock. Nothing once all have been.
[[nodiscard]] std::optional<Long> onlineGiftDueTime(const OnlineGift& gift);

/// The item that it holds.
[[nodiscard]] int onlineGiftChest(const OnlineGift& gift);

}  // namespace qf
