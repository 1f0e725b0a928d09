#pragma once

#include "script/network/server2client/Common.h"

namespace qf {

/// Toasts a refused add: the cases that the server tells apart have texts of their own.
void toastAddRefusal(const Refusal& refusal);

}  // namespace qf
