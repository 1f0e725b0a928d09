#pragma once

#include "script/framework/Module.h"
#include "script/quillfen/defense/model/DefenseTemplate.h"

namespace qf::modules {

/// Builds defenses of one template, or lists the research that it needs.
inline constexpr Module<DefenseTemplate> Defense_Building{"Defense_Building"};

}  // namespace qf::modules
