#pragma once

// Every enumeration. The server and the sheets fix their values, and may send values that have no name.

#include "script/quillfen/enum/Enum_Army.h"
#include "script/quillfen/enum/Enum_Build.h"
#include "script/quillfen/enum/Enum_FlagShip.h"
#include "script/quillfen/enum/Enum_Item.h"
#include "script/quillfen/enum/Enum_Mail.h"
#include "script/quillfen/enum/Enum_Queue.h"
#include "script/quillfen/enum/Enum_Ship.h"
#include "script/quillfen/enum/Enum_Task.h"
