#pragma once

#include <string>

#include "script/network/server2client/Common.h"
#include "script/rules/activity/ActivityCodes.h"

namespace qf {

/// The toast of a refused investment or claim: the text of its code, or an empty one for a code without a
/// text. A lost link, and the generic result's success, have none.
void toastActivityRefusal(const Refusal& refusal);

/// The key of the code's text, or an empty text for a code that has none.
[[nodiscard]] std::string activityStateKey(const Refusal& refusal);

}  // namespace qf
