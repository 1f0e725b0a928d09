#pragma once

#include <string_view>

#include "script/network/server2client/Common.h"

namespace qf {

/// Toasts a refused request as a failure: the client text whose key is `keyPrefix` followed by the code, or
/// the general one that names a code without a text. A lost link says nothing here, since the reconnect
/// dialog speaks for it.
void toastRefusal(std::string_view keyPrefix, const Refusal& refusal);

}  // namespace qf
