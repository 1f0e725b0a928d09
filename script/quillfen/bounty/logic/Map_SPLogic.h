#pragma once

#include <memory>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/core/Shared.h"
#include "script/mvc/instance/model/profile/Profile_Item.h"
#include "script/quillfen/bounty/Modules.h"
#include "script/quillfen/bounty/control/Map_SPControl.h"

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
    void select(MapSP_ItemLogic& cell);
    void showInfo();

    std::vector<Shared<ItemRecord>> pieces_;
    /// The first cell's layout, which the others copy.
    std::unique_ptr<Node> prototype_;
    Weak<MapSP_ItemLogic> selected_;
    Shared<ItemRecord> selectedPiece_;
};

}  // namespace qf
