#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/mvc/framework/Module.h"

namespace qf {

/// One thing that the player has been given.
struct RewardEntry {
    /// The number of an AwardType, or 17 for a ship template. Without one, the entry is the item `itemId`.
    std::optional<int> rtype;
    /// The ship template.
    std::optional<int> id;
    std::optional<int> itemId;
    /// An entry whose count is not above 0 is not shown.
    double num = 1;
    std::string icon;
    std::string name;
};

namespace modules {

/// Opened through QvTipsLabel::playRewardEffect.
inline constexpr Module<std::vector<RewardEntry>> Receive{"Receive",
                                                          Placement{LayerTag::windowTopTag, BgType::BG_NONE}};

inline constexpr Module<> Packs_Seven{"Packs_Seven", placement::kTopFullScreen};
inline constexpr Module<> Packs_Activation{"Packs_Activation", placement::kTopDialog};

}  // namespace modules
}  // namespace qf
