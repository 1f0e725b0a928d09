#pragma once

namespace qf {

struct QueueRecord;

/// Opens the screen from which the job was started. Nothing opens when its building or technology is gone.
void openJobOwner(const QueueRecord& job);

}  // namespace qf
