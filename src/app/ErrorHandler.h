#pragma once

#include <string_view>

namespace qf {

/// Reports an error that nothing caught: always in the log, and over the running scene unless `DEBUG` is 0.
/// The next touch removes that overlay.
void reportUncaughtError(std::string_view message);

}  // namespace qf
