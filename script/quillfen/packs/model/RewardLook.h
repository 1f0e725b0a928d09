#pragma once

#include <optional>
#include <string>

#include "script/quillfen/packs/Modules.h"

namespace qf {

/// How one reward is shown.
struct RewardLook {
    enum class Kind { Resource, Item, Ship };

    Kind kind = Kind::Item;
    std::string icon;
    std::string name;
    /// Empty for the usual one.
    std::string frame;
};

/// Nothing for an entry that is not to be shown.
[[nodiscard]] std::optional<RewardLook> lookOf(const RewardEntry& entry);

}  // namespace qf
