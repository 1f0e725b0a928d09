#pragma once

#include <string_view>

namespace qf {

/// Whether a gift code, as the request carries it, fits into one frame.
[[nodiscard]] bool fitsOneFrame(std::string_view code);

}  // namespace qf
