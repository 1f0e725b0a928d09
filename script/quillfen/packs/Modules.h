#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/component/tips/RewardEntry.h"
#include "script/mvc/framework/Module.h"

namespace qf {

namespace modules {

/// Opened through QvTipsLabel::playRewardEffect.
inline constexpr Module<std::vector<RewardEntry>> Receive{"Receive",
                                                          Placement{LayerTag::windowTopTag, BgType::BG_NONE}};

inline constexpr Module<> Packs_Seven{"Packs_Seven", placement::kTopFullScreen};
inline constexpr Module<> Packs_Activation{"Packs_Activation", placement::kTopDialog};

}  // namespace modules
}  // namespace qf
