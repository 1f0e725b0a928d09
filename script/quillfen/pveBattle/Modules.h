#pragma once

#include "script/mvc/framework/Module.h"
#include "script/network/Long.h"

namespace qf::modules {

/// The campaign's chapters. Takes the id of the fleet that is to fight.
inline constexpr Module<Long> Pve_Section{
    "Pve_Section", Placement{LayerTag::bgTag, BgType::BG_NONE, PanelType::PANEL_SHOW_TOP_AND_BOTTOM}};

}  // namespace qf::modules
