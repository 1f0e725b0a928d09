#pragma once

#include "script/quillfen/target/control/Target_World_DescControl.h"

namespace qf {

/// How the world target's points add up and what they reward. It shows its layout's own texts.
class Target_World_DescLogic final : public PartLogic<Target_World_DescControl> {};

}  // namespace qf
