#pragma once

#include <map>
#include <optional>

#include "script/network/server2client/Activity.h"
#include "script/quillfen/packs/control/Packs_RechargeControl.h"
#include "script/quillfen/packs/model/ChestItems.h"

namespace qf {

/// The first-purchase chest. Before the first purchase its button leads to the packs; once the server says
/// the chest is waiting, to the bag, where it is claimed.
class Packs_RechargeLogic final : public Logic<Packs_RechargeControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView() override;

    void onButton__CZClick();
    void onButton_lingquClick();

private:
    void onRechargeInfoBack(const GetRechargeInfoBackMessage& info);
    void addTile(const ChestItem& item);

    std::optional<int> firstReward_;
    /// One row an item: a second slot of the same item shows its count in the first one's row.
    std::map<int, BaseControl*> itemTable_;
};

}  // namespace qf
