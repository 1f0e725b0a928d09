#pragma once

#include "script/base/enum/Enum_Build.h"
#include "script/stores/LevelKey.h"
#include "tools/sandbox/core/Player.h"

namespace qf::sandbox {

/// A technology, and the level it has reached or is about to.
struct Research {
    int techId{};
    int level{};
    WIRE_FIELDS(techId, level)

    /// Its row of Technology_Tech_Level.
    [[nodiscard]] Long levelKey() const { return LevelKey{techId, level}.key(); }
};

struct TechState {
    static constexpr auto kKey = "tech";

    /// The alliance's technologies too.
    std::vector<Research> researched;
    WIRE_FIELDS(researched)

    void seedNew(Player& player);
    void seedVeteran(Player& player);

    [[nodiscard]] int levelOf(int techId) const;
    void setLevel(int techId, int level);
};

/// Whether a requirement, technology x 1000 + level or 0 for none, is met.
[[nodiscard]] bool hasTech(Player& player, int requirement);

[[nodiscard]] double techEffect(Player& player, Effect effect);

}  // namespace qf::sandbox
