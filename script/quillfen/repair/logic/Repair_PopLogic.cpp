#include "script/quillfen/repair/logic/Repair_PopLogic.h"

#include "script/base/GlobalConfig.h"
#include "script/base/util/StringUtil.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/rules/city/BuildingEffects.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Queue.h"

namespace qf {
namespace {

constexpr CostColors kCostColors{.covered = Color::rgb(0xffa800), .lacking = Color::rgb(0xff0000)};

}  // namespace

void Repair_PopLogic::setView() {
    node().setY(l_global->HOME_BOTTOM_HEIGHT);
    count_.bind({.slider = view->Slider_1,
                 .minus = view->Button_Jian,
                 .plus = view->Button_Jia,
                 .number = view->Text_ShipNumber},
                {this, &Repair_PopLogic::setNum});
}

void Repair_PopLogic::updateView(const Records<RepairRecord>& picked) {
    order_ = RepairOrder{picked};
    count_.reset(order_.damagedCount(), order_.damagedCount());
}

void Repair_PopLogic::setNum(Long count) {
    order_.setCount(count);
    const RepairCost cost = order_.cost(repairSpeedBonus());
    view->Text_ShipTime->setText(StringUtil::formatDuration(cost.seconds));
    view->Text_25->setText(std::to_string(cost.gold));
    showResourceCost({view->Text_1, view->Text_2, view->Text_3, view->Text_4}, cost.resources, kCostColors);
    // Offered on the queue only where the queue and the city's stock pay for it; a repair of no ships, or
    // of more than the docks have berths for, is the server's to refuse, and its answer says why.
    const auto refusal =
        unaffordedRepair(static_cast<double>(count), l_profile->building->getEffectValue(kRepairBerths),
                         {.queueFree = l_profile->queue->getQueueIsFree(QueueType::Ship_Repair),
                          .held = cityStock(),
                          .need = cost.resources});
    view->Button_Ship->setEnabled(!refusal || *refusal == RepairResult::NoShips ||
                                  *refusal == RepairResult::NoBerth);
}

void Repair_PopLogic::gotoRepairShip(RepairType type) {
    if (!order_.empty()) l_msgSender->sendMessage(CG_REPAIRSHIP, order_.toRequest(type));
}

}  // namespace qf
