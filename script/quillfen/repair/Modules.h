#pragma once

#include "script/framework/Module.h"
#include "script/stores/RecordTable.h"

namespace qf {

struct RepairRecord;

namespace modules {

/// How many of these damaged ships to repair.
/// The repair plant's panel shows the server's answer.
inline constexpr Module<Records<RepairRecord>> Repair_Pop{"Repair_Pop"};

}  // namespace modules
}  // namespace qf
