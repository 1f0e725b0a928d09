#pragma once

#include "script/framework/Module.h"
#include "script/quillfen/defense/model/DefenseTemplate.h"

namespace qf::modules {

/// Building defenses of one kind, or the research that they need.
/// Takes the defense's template.
/// Title: {platform}
inline constexpr Module<DefenseTemplate> Defense_Building{"Defense_Building"};

}  // namespace qf::modules
