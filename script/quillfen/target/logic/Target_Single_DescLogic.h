#pragma once

#include "script/quillfen/target/control/Target_Single_DescControl.h"

namespace qf {

/// How a personal target's points are earned and rewarded. It shows its layout's own texts.
class Target_Single_DescLogic final : public PartLogic<Target_Single_DescControl> {};

}  // namespace qf
