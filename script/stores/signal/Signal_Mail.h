/*
 * Gives mail news fixed bus numbers; deletion and search carry a list of records, the read mark a
 * single one.
 */
#pragma once

#include <vector>

#include "platform/core/Shared.h"
#include "script/network/Signal.h"

namespace qf {

struct MailRecord;

inline constexpr Signal<std::vector<Shared<MailRecord>>> g_signal_Delete_Mail{11150_bus};
inline constexpr Signal<Shared<MailRecord>> g_signal_IsRead_Mail{11151_bus};
inline constexpr Signal<std::vector<Shared<MailRecord>>> g_signal_Search_Mail{11152_bus};

}  // namespace qf
