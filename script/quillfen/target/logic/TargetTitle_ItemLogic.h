#pragma once

#include "script/quillfen/target/control/TargetTitle_ItemControl.h"

namespace qf {

/// Shows its layout's own texts.
class TargetTitle_ItemLogic final : public PartLogic<TargetTitle_ItemControl> {};

}  // namespace qf
