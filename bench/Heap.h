/*
 * Adds malloc's in-use arena bytes to its mmapped ones, in KiB.
 */
#pragma once

#include <malloc.h>

namespace qf {

[[nodiscard]] inline double kilobytesInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

}  // namespace qf
