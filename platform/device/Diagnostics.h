#pragma once

#include <string>

namespace qf {

/// The most memory that the process has held so far.
[[nodiscard]] long peakMemoryKiB();

/// The calls that led to this thread's latest `throw`, innermost first. A line is a file and an offset in it,
/// as `addr2line -Cfe FILE OFFSET` takes them.
[[nodiscard]] std::string lastThrowTrace();

}  // namespace qf
