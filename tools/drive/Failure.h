#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace qf::drive {

/// Ends the command that is running, and with it the script.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace qf::drive
