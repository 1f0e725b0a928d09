#pragma once

#include "script/mvc/framework/Module.h"
#include "script/network/Long.h"
#include "script/network/server2client/Campaign.h"

namespace qf::modules {

/// The campaign's chapters. Takes the id of the fleet that is to fight.
inline constexpr Module<Long> Pve_Section{
    "Pve_Section", Placement{LayerTag::bgTag, BgType::BG_NONE, PanelType::PANEL_SHOW_TOP_AND_BOTTOM}};

/// The outcome of a campaign battle, opened with the result that came with the attack.
inline constexpr Module<AttackPointBackMessage> Pve_Victory{"Pve_Victory", placement::kDimmed};
inline constexpr Module<AttackPointBackMessage> Pve_Defeat{"Pve_Defeat", placement::kDimmed};

}  // namespace qf::modules
