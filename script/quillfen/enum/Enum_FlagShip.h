#pragma once

// The codes and the texts stand below the features now; this name is kept while screens written against it
// move.
#include "script/base/enum/Enum_FlagShip.h"
