#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/core/Shared.h"
#include "script/quillfen/bounty/Modules.h"
#include "script/quillfen/bounty/control/Map_SPControl.h"
#include "script/stores/Profile_Item.h"

namespace qf {

class MapSP_ItemLogic;

/// The pieces of one kind that the player holds, four to a row, with the chosen one's name and a way to the
/// map that needs it. It reads the bag once, when it opens.
class Map_SPLogic final : public Logic<Map_SPControl, PointMenuArgs> {
public:
    void updateView(const PointMenuArgs& args) override;

    void onButton_14Click();

private:
    void addCell(std::size_t index);
    [[nodiscard]] ItemCell fillOf(std::size_t index);
    void select(const ItemCell& tapped);
    void showInfo();

    std::vector<Shared<ItemRecord>> pieces_;
    /// By piece, its cell once it has been built.
    std::vector<Weak<MapSP_ItemLogic>> cells_;
    /// The first cell's layout, which the others copy.
    std::unique_ptr<Node> prototype_;
    std::optional<std::size_t> selected_;
};

}  // namespace qf
