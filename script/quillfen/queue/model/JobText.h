#pragma once

#include <string>

// How a running job reads, wherever it is shown.

namespace qf {

struct QueueRecord;

/// The record's name; for ships in production, followed by that of their template.
[[nodiscard]] std::string jobName(const QueueRecord& job);

/// From 0 to 100; 0 for a job that has no length.
[[nodiscard]] double progressPercent(double secondsLeft, double totalSeconds);

}  // namespace qf
