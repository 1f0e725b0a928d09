/*
 * Shows the items of one tab as rows and keeps them in step with the item store. Choosing a tab
 * empties the list and fills it again in turns, and item updates that come meanwhile add, refresh
 * or remove single rows. `rows_` and the tagged holders in the list change together, and the
 * toggle state is cleared when its row goes.
 */
#include "script/quillfen/bag/logic/BagLogic.h"

#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/quillfen/bag/logic/ItemuseLogic.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"

namespace qf {
namespace {

constexpr std::string_view kUseLine = "useitem";
constexpr double kHintBelowListTop = 20;

ItemType typeOf(BagTab tab) {
    return ItemType{toInt(tab)};
}

BagTab tabOrFirst(std::optional<int> tab) {
    return tab && *tab >= 1 && *tab <= kBagTabs ? BagTab{*tab} : BagTab::Type1;
}

double topOf(const Node& node) {
    // A node at y 100 with anchor 0.5 and height 40 has its top at 120.
    return node.position().y + (1 - node.anchor().y) * node.size().height;
}

}  // namespace

void BagLogic::setView() {
    l_framework->setPanelSize(*view);
    view->listView_bag->setShowScrollBar(true);
    tabs_.bind({view->button_resource, view->button_queue, view->button_other, view->button_ship});
    placeHints();
}

void BagLogic::requestMsg() {
    if (!l_profile->item->hasItemList()) l_msgSender->sendMessage(CG_GET_ITEM_LIST);
}

void BagLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_ITEM_LIST, &BagLogic::onItemList);
    l_framework->addSlot2Signal(this, g_signal_UPDATE_ITEM, &BagLogic::onItemsChanged);
    l_framework->addSlot2Signal(this, GC_BOX_OPEN_RESULT, &BagLogic::onChestOpened);
}

void BagLogic::updateView(const std::optional<int>& tab) {
    showTab(tabOrFirst(tab), true);
}

/// The list has its fitted height only now.
void BagLogic::placeHints() {
    const double top = topOf(*view->listView_bag) - kHintBelowListTop;
    for (Node* hint : view->all_tishi()) {
        // The reverse of topOf, so hints of different anchors line up by their top edges. With the
        // list's top at 500, `top` is 480, and a hint 40 high with anchor 0.5 goes to y 460.
        hint->setY(top - (1 - hint->anchor().y) * hint->size().height);
    }
}

void BagLogic::showTab(BagTab tab, bool rebuild) {
    tabs_.select(toInt(tab) - 1);
    // A tap on the tab already shown keeps its rows and any open use line. Opening the bag and
    // receiving the item list pass `rebuild`, since the rows may then be out of date.
    if (tab_ == tab && !rebuild) return;
    tab_ = tab;
    // Everything tied to the old rows goes in one go: the turns still to come, the nodes, the
    // copies and the map. An open use line is an item of the list and leaves with them, so only
    // its toggle state is left to reset.
    stopFilling(*view->listView_bag);
    view->listView_bag->removeAllChildren();
    rowViews_.forget();
    rows_.clear();
    clearToggle();
    // Shown first, so that each early return below leaves the hint standing for an empty tab.
    showHint(tab);

    const auto& items = *l_profile->item;
    if (!items.hasItemList() || !items.hasItemGroup(typeOf(tab))) return;
    // A group that holds nothing the bag lists, or nothing any more, says so as a missing one does.
    std::vector<int> keys = sortKeys(items.getItemListWithType(typeOf(tab)));
    if (keys.empty()) return;
    showHint(std::nullopt);
    fillStaggered(*view->listView_bag, std::move(keys), {this, &BagLogic::addRowInTurn});
}

void BagLogic::showHint(std::optional<BagTab> tab) {
    const auto hints = view->all_tishi();
    for (std::size_t index = 0; index < hints.size(); ++index) {
        hints[index]->setVisible(tab && toInt(*tab) == static_cast<int>(index) + 1);
    }
}

bool BagLogic::isOnTab(const ItemRecord& item) const {
    return tab_ && item.itemType == typeOf(*tab_) && !isKeptOutOfBag(item.itemType, item.Branch);
}

Shared<ItemRecord> BagLogic::shownRecord(int itemId) const {
    auto item = l_profile->item->getItemInfoWithId(itemId);
    // Null stands both for an item that the store does not have and for one that this tab does not
    // list, so callers need a single check.
    return item && isOnTab(*item) ? item : nullptr;
}

/// A turn of the fill reads the store when it comes, since updates may have used the item up or shown it
/// already.
void BagLogic::addRowInTurn(int itemId) {
    if (rowOf(itemId)) return;
    if (const auto item = shownRecord(itemId)) insertRow(item);
}

void BagLogic::insertRow(const Shared<ItemRecord>& item) {
    auto holder = std::make_unique<Node>();
    holder->setTag(item->itemId);
    auto& row = adoptView<Bag_ItemControl>(holder->addChild(rowViews_.make(Bag_ItemControl::kModule)),
                                           {.item = item, .onTap = {this, &BagLogic::onRowTap}});
    holder->setSize(row.node().size());
    // The list owns the holder once it is inserted, so the map keeps only weak references.
    rows_[item->itemId] = {.holder = holder.get(), .logic = row.logic};

    ListView& list = *view->listView_bag;
    std::size_t index = 0;
    // Stops at the first larger id: 20 goes between 10 and 30, and to the end if no id is larger.
    while (index < list.itemCount() && !(list.item(index)->tag() > item->itemId)) {
        ++index;
    }
    list.insertItem(std::move(holder), index);
    showHint(std::nullopt);
}

bool BagLogic::removeRow(int itemId) {
    Node* holder = rowOf(itemId);
    if (!holder) return false;
    holder->remove();
    rows_.erase(itemId);
    if (toggled_ == itemId) {
        // The use line may have removed itself on the same update. It is looked up by name, so
        // closing it twice does no harm.
        closeUseLine();
        clearToggle();
    }
    return true;
}

Node* BagLogic::rowOf(int itemId) const {
    const auto row = rows_.find(itemId);
    return row == rows_.end() ? nullptr : row->second.holder.get();
}

void BagLogic::onItemList() {
    showTab(tab_.value_or(BagTab::Type1), true);
}

/// Touches only the rows of the changed items.
void BagLogic::onItemsChanged(const std::vector<ItemChange>& changes) {
    if (!tab_) return;
    const auto& sheet = l_cfg2profile->item_Item_Use;
    bool reordered = false;
    for (const ItemChange& change : changes) {
        // Type and branch come from the sheet, which can answer for an item whose record has left
        // the store.
        const ItemType type{sheet.getItemType<int>(change.itemId)};
        if (type != typeOf(*tab_) ||
            isKeptOutOfBag(type, ItemBranch{sheet.getItemBranch<int>(change.itemId)})) {
            continue;
        }
        if (change.num < 1) {
            reordered |= removeRow(change.itemId);
            continue;
        }
        const auto item = shownRecord(change.itemId);
        if (!item) continue;
        if (const auto row = rows_.find(change.itemId); row != rows_.end() && row->second.logic) {
            row->second.logic->updateView({.item = item, .onTap = {this, &BagLogic::onRowTap}});
        } else {
            // This also covers an item whose turn in the fill has not come yet; that turn then
            // finds the row and adds nothing.
            insertRow(item);
            reordered = true;
        }
    }
    // A count changes in place; only a row that comes or goes moves the others.
    if (reordered) view->listView_bag->refreshView();
    if (rows_.empty()) showHint(tab_);
}

void BagLogic::onRowTap(int itemId) {
    if (!rowOf(itemId)) return;
    const auto item = shownRecord(itemId);
    if (!item || item->canUse != 1 || item->useInbag != 1) return;
    // The item stays the toggled one after its line closes, so taps on 7, 7 and 7 open, close and
    // open its line. A tap on 9 closes the line of 7 and opens its own.
    if (toggled_ == itemId) {
        useOpen_ = !useOpen_;
        if (useOpen_) {
            openUseLine(item);
        } else {
            closeUseLine();
        }
    } else {
        useOpen_ = true;
        // The old line has to go first: both lines carry the same name, and its removal shifts the
        // places of the rows below it.
        closeUseLine();
        openUseLine(item);
    }
    toggled_ = itemId;
}

void BagLogic::openUseLine(const Shared<ItemRecord>& item) {
    ListView& list = *view->listView_bag;
    std::size_t index = 0;
    while (index < list.itemCount() && list.item(index)->tag() != item->itemId) {
        ++index;
    }
    auto holder = std::make_unique<Node>();
    holder->setName(std::string{kUseLine});
    auto& line = addView<ItemuseControl>(*holder, item);
    useLine_ = &line;
    holder->setSize(line.node().size());
    // The line of a row at index 2 goes to index 3. If no row matches, the index is the item count
    // already, and the limit puts the line at the end.
    list.insertItem(std::move(holder), std::min(index + 1, list.itemCount()));
    list.refreshView();
}

void BagLogic::closeUseLine() {
    if (Node* line = view->listView_bag->childByName(kUseLine)) {
        line->remove();
        view->listView_bag->refreshView();
    }
}

void BagLogic::clearToggle() {
    toggled_.reset();
    useOpen_ = false;
}

void BagLogic::onChestOpened(const BoxOpenResultMessage& message) {
    auto entries = chestRewards(message.itemIds, message.itemNums);
    if (!entries.empty()) l_QvTipsLabel->playRewardEffect(std::move(entries));
}

}  // namespace qf
