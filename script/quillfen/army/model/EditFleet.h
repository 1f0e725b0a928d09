#pragma once

#include "platform/core/Shared.h"
#include "script/stores/Tools.h"

namespace qf {

struct ArmyRecord;

/// Opens the fleet editor on a fleet that the server knows, which the pickers then change in place. The
/// editor forgets that when it closes.
void editFleet(const Shared<ArmyRecord>& army, KJ_TYPE kind);

}  // namespace qf
