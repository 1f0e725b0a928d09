#pragma once

#include <algorithm>

#include "script/network/Long.h"

namespace qf {

/// A quantity or time from the server, kept small enough that screens can add and subtract a thousand of
/// them.
[[nodiscard]] constexpr Long toAmount(Long sent) {
    return std::clamp(sent, -kFirstOpaqueLong, kFirstOpaqueLong);
}

}  // namespace qf
