#pragma once

#include <map>
#include <vector>

#include "script/component/TabStrip.h"
#include "script/component/ViewCopies.h"
#include "script/quillfen/shop/Modules.h"
#include "script/quillfen/shop/control/ShopControl.h"

namespace qf {

/// The gold shop: the offers of one tab, two to a row, the player's diamonds and the way to buy more.
class ShopLogic final : public Logic<ShopControl, ShopPage> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const ShopPage& page) override;

    /// Shows a tab, from 1, as the layout's tabs stand.
    void changeType(int tab);
    void onButton_14Click();

private:
    void showGold();
    void addRowOfCells(std::size_t row);

    std::map<int, std::vector<int>> tabs_;
    std::vector<int> shown_;
    ViewCopies cellViews_;
    TabStrip tabButtons_;
};

}  // namespace qf
