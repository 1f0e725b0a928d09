#pragma once

#include "script/mvc/framework/Module.h"

namespace qf::modules {

inline constexpr Module<> MailPanel{"MailPanel"};

}  // namespace qf::modules
