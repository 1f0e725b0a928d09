/*
 * Lists the damaged ships in a grid and hands the picked ones to the repair pop-up. The pick is
 * kept as ids in picked_, apart from the cells, so it outlives each rebuild of the list. A tap and
 * the select-all button both go through setPicked, which keeps the set and the look of the cells
 * in step. A successful repair closes the panels and asks for the list again.
 */
#include "script/quillfen/repair/logic/RepairPlantInfoLogic.h"

#include <algorithm>
#include <ranges>

#include "script/base/language/Lang.h"
#include "script/component/Grid.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Ship.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/queue/control/BuildQueue_ItemControl.h"
#include "script/quillfen/repair/Modules.h"
#include "script/quillfen/repair/logic/RepairItemLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"

namespace qf {
namespace {

constexpr std::size_t kColumns = 2;
constexpr double kHintDrop = 15;

// The sort is stable, so designs of one class keep the order in which the store lists them.
Records<RepairRecord> largestClassFirst() {
    Records<RepairRecord> damaged = l_profile->repair->getRepairShipList();
    std::ranges::stable_sort(damaged, std::greater{}, [](const auto& ships) { return ships->shipType; });
    return damaged;
}

}  // namespace

void RepairPlantInfoLogic::requestMsg() {
    ask(CG_GETREPAIRSHIP, &RepairPlantInfoLogic::updateRepairPanel);
}

void RepairPlantInfoLogic::addSlot() {
    // The repair pop-up sends it.
    hear(CG_REPAIRSHIP, &RepairPlantInfoLogic::onRepaired);
}

void RepairPlantInfoLogic::onRepaired(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alertResult("REPAIRSHIP_RESLUT_", answer.result);
    // After a refusal the panels stay open and the pick stays as it was, so the player can try
    // again.
    if (!answer.succeeded()) return;
    l_framework->closeAllPanel();
    ask(CG_GETREPAIRSHIP, &RepairPlantInfoLogic::updateRepairPanel);
}

void RepairPlantInfoLogic::updateView(const BuildingData& /*plant*/) {
    updateRepairPanel();
    showButtonsOrQueue();
    view->tishi_1->setY(view->ListView_Repair->bounds().top() - kHintDrop);
}

void RepairPlantInfoLogic::onButton_AllClick() {
    selectAll_ = !selectAll_;
    if (cells_.empty()) return;
    // setPicked changes picked_ and the look of a cell but not cells_ itself, so it may be called
    // while this loop walks the map.
    for (const Long id : std::views::keys(cells_)) {
        setPicked(id, selectAll_);
    }
    view->Button_All->setText(l_lang->getClientText(selectAll_ ? "SELECTNOSTRING" : "SELECTAll"));
}

void RepairPlantInfoLogic::onButton_RepairClick() {
    Records<RepairRecord> picked = l_profile->repair->getRepairShipList();
    // Matches the ids against the store's list of this moment, so the pop-up gets current records,
    // and an id that has left the list is passed over.
    std::erase_if(picked, [this](const auto& ships) { return !picked_.contains(ships->id); });
    if (picked.empty()) {
        l_QvTipsLabel->alert(l_lang->getClientText("PLEASE_SELECT_REPAIR_SHIP"), SHOWTYPE::DOWN);
        return;
    }
    openChild(modules::Repair_Pop, std::move(picked));
}

void RepairPlantInfoLogic::updateRepairPanel() {
    view->ListView_Repair->removeAllChildren();
    // The pointers in cells_ lead into the cells just removed, so the list and the map must be
    // emptied together.
    cells_.clear();
    // Without a list in the store the method stops before the pruning below, which would otherwise
    // find no cells and empty the whole pick.
    if (!l_profile->repair->hasRepairShipList()) return;

    for (const auto& ships : largestClassFirst()) {
        addCell(ships);
    }
    // Has to follow the loop that fills cells_. With 5 and 9 picked and a new list of 9 and 12, 5
    // is dropped and 9 stays picked.
    std::erase_if(picked_, [this](Long id) { return !cells_.contains(id); });
    view->tishi_1->setVisible(cells_.empty());
}

void RepairPlantInfoLogic::addCell(const Shared<RepairRecord>& ships) {
    auto [node, cell] = makeView<RepairItemControl>({ships, {this, &RepairPlantInfoLogic::togglePick}});
    addGridCell(*view->ListView_Repair, kColumns, std::move(node));
    cell.logic->showPicked(picked_.contains(ships->id));
    cells_[ships->id] = cell.logic;
}

void RepairPlantInfoLogic::showButtonsOrQueue() {
    const bool free = l_profile->queue->getQueueIsFree(QueueType::Ship_Repair);
    view->show(free ? RepairPlantInfoControl::Queue::Free : RepairPlantInfoControl::Queue::Busy);
    if (!free) fillPart(view->queue, modules::BuildQueue_Item, {.type = QueueType::Ship_Repair});
}

void RepairPlantInfoLogic::togglePick(Long id) {
    setPicked(id, !picked_.contains(id));
}

void RepairPlantInfoLogic::setPicked(Long id, bool picked) {
    if (picked) {
        picked_.insert(id);
    } else {
        picked_.erase(id);
    }
    // at() throws for an id that has no cell, so callers may pass only ids now in the list.
    cells_.at(id)->showPicked(picked);
}

}  // namespace qf
