#include "script/quillfen/fuel/logic/Fuel_ProductionLogic.h"

#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/fuel/model/FuelOrder.h"
#include "script/rules/fuel/Refinery.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"

namespace qf {

void Fuel_ProductionLogic::setView() {
    node().setY(l_global->HOME_BOTTOM_HEIGHT);
    amount_.bind({.slider = view->Slider_1,
                  .minus = view->Button_Jian,
                  .plus = view->Button_Jia,
                  .number = view->Text_count},
                 {this, &Fuel_ProductionLogic::setNum});
}

void Fuel_ProductionLogic::updateView() {
    limit_ = fuelOrderLimit();
    amount_.resetUnclamped(limit_, 1);
}

/// The server decides whether the gold is enough.
void Fuel_ProductionLogic::onButton_NowShipClick() {
    if (amount_.count() == 0) return;
    const Long gold = fuelPrice(amount_.count()).gold;
    const std::string fuel = l_lang->getClientText("AWARDNAME_11");
    confirm(this, l_lang->getClientText("QUICK_CG_CREATE_SOLDIER", gold, fuel),
            [this] { order(WorkMode::ForGold); });
}

void Fuel_ProductionLogic::setNum(Long amount) {
    const FuelPrice price = fuelPrice(amount);
    view->Text_time->setText(StringUtil::formatDuration(price.seconds));
    view->Text_gold->setText(std::to_string(price.gold));
    showResourceCost(view->all_Text_cost(), price.resources);
    // Only the resources dim the queue button: an amount of none sends nothing, and an amount past the
    // limit is the server's to answer, as the screen offers one unit where a plant sets no limit.
    const auto refusal = unaffordedRefining(
        {.amount = amount,
         .limit = limit_,
         .payment = {.queueFree = l_profile->queue->getQueueIsFree(QueueType::Fuel_production),
                     .held = cityStock(),
                     .need = price.resources}});
    view->Button_Ship->setEnabled(refusal != RefiningResult::TooPoor);
}

void Fuel_ProductionLogic::order(WorkMode mode) {
    if (amount_.count() == 0) return;
    l_msgSender->sendMessage(CG_PRODUCEFUEL,
                             {.num = static_cast<int>(amount_.count()), .proType = toInt(mode)});
}

}  // namespace qf
