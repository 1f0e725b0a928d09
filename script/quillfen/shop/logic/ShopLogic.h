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

    void onButton_resourceClick() { changeType(1); }
    void onButton_queueClick() { changeType(2); }
    void onButton_shipClick() { changeType(3); }
    void onButton_otherClick() { changeType(4); }
    void onButton_14Click();

private:
    void showGold();
    void changeType(int tab);
    void addRowOfCells(std::size_t row);

    std::map<int, std::vector<int>> tabs_;
    std::vector<int> shown_;
    ViewCopies cellViews_;
    TabStrip tabButtons_;
};

}  // namespace qf
