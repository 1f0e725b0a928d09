#pragma once

#include <vector>

#include "platform/core/Shared.h"
#include "script/network/Signal.h"

namespace qf {

struct MailRecord;

inline constexpr Signal<std::vector<Shared<MailRecord>>> g_signal_Delete_Mail{11150};
inline constexpr Signal<Shared<MailRecord>> g_signal_IsRead_Mail{11151};
inline constexpr Signal<std::vector<Shared<MailRecord>>> g_signal_Search_Mail{11152};

}  // namespace qf
