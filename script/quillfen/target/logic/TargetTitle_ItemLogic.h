#pragma once

#include "script/quillfen/target/control/TargetTitle_ItemControl.h"

namespace qf {

/// The column heads of a target's missions: the reward, what it needs and its state. They are the layout's
/// own texts.
class TargetTitle_ItemLogic final : public PartLogic<TargetTitle_ItemControl> {};

}  // namespace qf
