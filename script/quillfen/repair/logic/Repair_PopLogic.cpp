#include "script/quillfen/repair/logic/Repair_PopLogic.h"

#include "script/base/GlobalConfig.h"
#include "script/base/util/StringUtil.h"
#include "script/mvc/instance/model/MsgSendAndRevFunc.h"
#include "script/mvc/instance/model/profile/Profile.h"
#include "script/mvc/instance/model/profile/Profile_City.h"

namespace qf {
namespace {

constexpr Color kAffordable = Color::rgb(0xffa800);
constexpr Color kShort = Color::rgb(0xff0000);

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
    view->Button_Ship->setEnabled(showResources(cost));
}

bool Repair_PopLogic::showResources(const RepairCost& cost) {
    const std::array labels{view->Text_1, view->Text_2, view->Text_3, view->Text_4};
    bool affordable = true;
    for (std::size_t type = 0; type < labels.size(); ++type) {
        const Long stock = l_profile->city->getResourceByType(static_cast<ResourceType>(type));
        const bool enough = static_cast<double>(stock) >= cost.resources[type];
        labels[type]->setText(StringUtil::shortNumber(cost.resources[type]));
        labels[type]->setColor(enough ? kAffordable : kShort);
        affordable = affordable && enough;
    }
    return affordable;
}

void Repair_PopLogic::gotoRepairShip(RepairType type) {
    if (!order_.empty()) l_msgSender->sendMessage(CG_REPAIRSHIP, order_.toRequest(type));
}

}  // namespace qf
