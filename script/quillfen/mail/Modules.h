#pragma once

#include <string>

#include "script/mvc/framework/Module.h"
#include "script/network/Long.h"

namespace qf {

/// A letter to write: its kind, and to whom. An alliance letter names the alliance by its id and its tag.
struct MailDraft {
    int mType = 0;
    std::string sendName;
    Long targetRoleId = 0;
};

}  // namespace qf

namespace qf::modules {

inline constexpr Module<> MailPanel{"MailPanel"};
inline constexpr Module<MailDraft> Mail_Editor{"Mail_Editor", placement::kAboveMenu};

}  // namespace qf::modules
