#pragma once

#include <optional>

#include "script/network/server2client/Common.h"
#include "script/quillfen/bounty/control/BountyMap_SynthesisControl.h"

namespace qf {

/// The four pieces of one map, and which of them the player holds; with all four it puts the map together.
/// Opened with a map's id or one of its pieces'.
class BountyMap_SynthesisLogic final : public Logic<BountyMap_SynthesisControl, int> {
public:
    void setView() override;
    void updateView(const int& itemId) override;

    void onButton_hcClick();

private:
    void onComposed(const CommonResultMsgMessage& answer);

    /// The map's row; nothing when no row names the id.
    std::optional<int> map_;
    bool complete_ = false;
};

/// The map whose row lists `itemId` among its pieces, else the row of that id, else nothing.
[[nodiscard]] std::optional<int> mapOfItem(int itemId);

}  // namespace qf
