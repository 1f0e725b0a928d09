#pragma once

#include <string_view>

namespace qf {

/// True for the usual names of this machine, which needs neither a network nor a proxy to be reached.
[[nodiscard]] constexpr bool isLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1" || host == "[::1]";
}

}  // namespace qf
