#pragma once

#include <array>
#include <map>
#include <optional>

#include "script/component/TabStrip.h"
#include "script/component/ViewCopies.h"
#include "script/network/server2client/City.h"
#include "script/quillfen/bag/control/BagControl.h"
#include "script/quillfen/bag/logic/Bag_ItemLogic.h"
#include "script/quillfen/bag/model/BagContents.h"
#include "script/stores/signal/Signal_Item.h"

namespace qf {

/// What the player owns, on four tabs by item type. A tap on a usable row opens the use line under it; the
/// bag shows the outcome of every use and what a chest held.
///
/// Rows are containers tagged with their item's id, in ascending order of id, and at most one use line,
/// named "useitem", lies directly under its row.
class BagLogic final : public Logic<BagControl, std::optional<int>> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView(const std::optional<int>& tab) override;

    /// The layout's tabs stand in the shop's order, the flagship's before the other's, by their place from 1.
    void onTabClick(int place) {
        static constexpr std::array kTabAtPlace{BagTab::Type1, BagTab::Type2, BagTab::Type4, BagTab::Type3};
        showTab(kTabAtPlace.at(static_cast<std::size_t>(place - 1)), false);
    }

    [[nodiscard]] std::optional<BagTab> tab() const { return tab_; }
    /// The item whose use line was last opened or closed, while its row stands.
    [[nodiscard]] std::optional<int> toggledItem() const { return toggled_; }

private:
    void placeHints();
    void showTab(BagTab tab, bool rebuild);
    void showHint(std::optional<BagTab> tab);
    [[nodiscard]] bool isOnTab(const ItemRecord& item) const;
    [[nodiscard]] Shared<ItemRecord> shownRecord(int itemId) const;

    void addRowInTurn(int itemId);
    void insertRow(const Shared<ItemRecord>& item);
    /// Whether there was a row to remove.
    bool removeRow(int itemId);
    [[nodiscard]] Node* rowOf(int itemId) const;

    void onItemList();
    void onItemsChanged(const std::vector<ItemChange>& changes);
    void onRowTap(int itemId);
    void openUseLine(const Shared<ItemRecord>& item);
    void closeUseLine();
    void clearToggle();
    void onChestOpened(const BoxOpenResultMessage& message);

    std::optional<BagTab> tab_;
    std::optional<int> toggled_;
    Weak<BaseControl> useLine_;
    bool useOpen_ = false;
    struct Row {
        Weak<Node> holder;
        Weak<Bag_ItemLogic> logic;
    };
    /// By item id, so that an update finds its row without walking the list.
    std::map<int, Row> rows_;
    ViewCopies rowViews_;
    TabStrip tabs_;
};

}  // namespace qf
