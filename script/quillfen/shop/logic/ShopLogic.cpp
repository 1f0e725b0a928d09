/*
 * Shows the gold shop one tab at a time. Opening it reads the sheet's offers into `tabs_`, moves
 * the requested items to the front of the opening tab and hands over to changeType, which copies
 * that tab's list to `shown_` and starts filling the grid row by row. The row callback finds its
 * offers by index in `shown_`, so that list has to be in place before the filling starts.
 */
#include "script/quillfen/shop/logic/ShopLogic.h"

#include "platform/widget/ListView.h"
#include "script/component/Grid.h"
#include "script/component/StaggeredFill.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/recharge/Modules.h"
#include "script/quillfen/shop/logic/Shop_ItemLogic.h"
#include "script/quillfen/shop/model/ShopOffers.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/signal/Signal_Main.h"

namespace qf {
namespace {

constexpr std::size_t kCellsToARow = 2;
constexpr double kRowHeight = 135;
constexpr int kTabs = 4;

}  // namespace

void ShopLogic::setView() {
    view->listView_bag->setShowScrollBar(true);
    tabButtons_.bind({view->button_resource, view->button_queue, view->button_ship, view->button_other});
}

void ShopLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_Update_Role_Data, &ShopLogic::showGold);
}

void ShopLogic::updateView(const ShopPage& page) {
    showGold();
    tabs_ = goldOffersByTab();
    // A tab outside 1 to 4 opens the first one. The reordering comes before changeType, which
    // copies the list; it stays in `tabs_`, so returning to this tab shows the same order until
    // the next updateView.
    const int tab = page.tab >= 1 && page.tab <= kTabs ? page.tab : 1;
    if (const auto offers = tabs_.find(tab); offers != tabs_.end()) putFirst(offers->second, page.itemsFirst);
    changeType(tab);
}

void ShopLogic::showGold() {
    view->Text_4->setText(std::to_string(l_profile->role->getRoleData().gold));
}

void ShopLogic::changeType(int tab) {
    // Tabs count from 1, the strip's buttons from 0.
    tabButtons_.select(tab - 1);
    const auto offers = tabs_.find(tab);
    // A tab that the sheet does not mention is shown empty.
    shown_ = offers == tabs_.end() ? std::vector<int>{} : offers->second;
    view->listView_bag->removeAllChildren();
    cellViews_.forget();
    // The division rounds up: 5 offers make (5 + 1) / 2 = 3 rows.
    fillStaggered(*view->listView_bag, (shown_.size() + kCellsToARow - 1) / kCellsToARow,
                  {this, &ShopLogic::addRowOfCells});
}

void ShopLogic::addRowOfCells(std::size_t row) {
    // Row 2 of 5 offers covers indexes 4 up to min(5, 6), so the last row gets a single cell.
    for (std::size_t index = row * kCellsToARow; index < std::min(shown_.size(), (row + 1) * kCellsToARow);
         ++index) {
        ListView& list = *view->listView_bag;
        Node& cell = addCentredGridCell(list, kCellsToARow, {list.size().width, kRowHeight},
                                        cellViews_.make(Shop_ItemControl::kModule));
        // The tutorial knows the cells by the shop's name.
        adoptView<Shop_ItemControl>(cell, shown_[index], moduleName());
    }
}

void ShopLogic::onButton_14Click() {
    l_command->createModule(modules::Recharge);
}

}  // namespace qf
