#pragma once

#include <string>

namespace qf::wire {

/// The text of docs/protocol.md, from the declarations.
[[nodiscard]] std::string protocolGuide();

}  // namespace qf::wire
