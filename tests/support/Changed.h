#pragma once

#include <utility>

namespace qf {

/// A copy of `base` that `change` has changed: a row of a table of cases that differs from a fair one in one
/// thing.
template <class T, class Change>
[[nodiscard]] T changed(T base, Change&& change) {
    std::forward<Change>(change)(base);
    return base;
}

}  // namespace qf
