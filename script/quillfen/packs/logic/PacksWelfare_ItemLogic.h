#pragma once

#include <optional>
#include <string>

#include "script/quillfen/packs/control/PacksWelfare_ItemControl.h"

namespace qf {

/// What a reward tile shows: an item's picture, or else the picture at `icon`.
struct RewardTile {
    std::string name;
    double num = 0;
    std::optional<int> itemId;
    std::string icon;
};

/// A reward as a tile, drawn anew with each fill.
class PacksWelfare_ItemLogic final : public PartLogic<PacksWelfare_ItemControl, RewardTile> {
public:
    void updateView(const RewardTile& tile) override;
};

}  // namespace qf
