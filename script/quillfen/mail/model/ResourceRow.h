#pragma once

#include <string>

namespace qf {

/// The reward numbering of mails; not that of the city's resource slots.
enum class ResourceType {
    PALYER_EXP = 1,
    DIAMOND,
    GOLD,
    RESOURCE_A,
    RESOURCE_B,
    RESOURCE_C,
    RESOURCE_D,
    RESOURCE_TECHA,
    RESOURCE_TECHB,
    RESOURCE_TECHC,
    FUEL,
    VIP_SCORE,
};

/// Which numbering a reward type is given in: the plain one, or the alliance's, whose 9 to 11 are the
/// research resources.
enum class RewardNumbering { Plain, Alliance };

/// The small picture of a resource, from 1; others get the default.
[[nodiscard]] std::string getResourceSmallIcon(int index);

struct ResourceLook {
    /// The client-text key of its name.
    std::string nameKey;
    std::string icon;
};

[[nodiscard]] ResourceLook resourceLook(int rtype, RewardNumbering numbering);

}  // namespace qf
