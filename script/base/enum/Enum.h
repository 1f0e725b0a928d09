#pragma once

// Every enumeration. The server and the sheets fix their values, and may send values that have no name.

#include "script/base/enum/Enum_Army.h"
#include "script/base/enum/Enum_Build.h"
#include "script/base/enum/Enum_FlagShip.h"
#include "script/base/enum/Enum_Item.h"
#include "script/base/enum/Enum_Mail.h"
#include "script/base/enum/Enum_Queue.h"
#include "script/base/enum/Enum_Ship.h"
#include "script/base/enum/Enum_Task.h"
