#pragma once

#include <memory>

namespace qf {

/// A read-only record that stays valid for as long as it is held, even after its store has dropped it.
template <class Record>
using Shared = std::shared_ptr<const Record>;

}  // namespace qf
