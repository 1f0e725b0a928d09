/*
 * Lets the player choose a number of ships, shows what that number costs and passes the order on.
 * updateView works out the price and time of one ship and the largest count; after that, setNum
 * reacts to the count and derives the labels from it. Both order buttons go through refuses with
 * the current count and then hand a ShipOrder to the production screen's logic, directly for the
 * queue or after a yes in a dialog for gold.
 */
#include "script/quillfen/ship/logic/Ship_Production_ItemLogic.h"

#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/ship/logic/Ship_ProductionLogic.h"
#include "script/rules/ship/Shipyard.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Ship.h"

namespace qf {

void Ship_Production_ItemLogic::setView() {
    const double bottomBar = l_global->HOME_BOTTOM_HEIGHT;
    node().setY(bottomBar);
    // Shortened by as much as the node was raised, and from its current height, so a second run of
    // setView would shorten it again.
    view->Image_45->setHeight(view->Image_45->size().height - bottomBar);
    count_.bind({.slider = view->Slider_1,
                 .minus = view->Button_Jian,
                 .plus = view->Button_Jia,
                 .number = view->Text_ShipNumber},
                {this, &Ship_Production_ItemLogic::setNum});
}

void Ship_Production_ItemLogic::updateView(const YardDesign& design) {
    design_ = design;
    view->Text_title->setText(design_.templateName);
    // each_ and oneShip_ are set before the count, because setNum multiplies both by it.
    each_ = {design_.ResourceA_Use, design_.ResourceB_Use, design_.ResourceC_Use, design_.ResourceD_Use};
    const ShipType shipType{design_.shipType};
    oneShip_ = Profile_Ship::getBuindTime(design_.Time_Use, shipType);
    // A job under way does not lower the maximum: the yard only refuses a second one.
    const Long largest = affordableCount(each_, floorToInt64(Profile_Ship::getMaxBuildShip(shipType)));
    // Opens at the largest count. With nothing affordable that is 0, which disables the slider
    // here and both order buttons in setNum.
    count_.reset(largest, largest);
    view->Slider_1->setEnabled(largest > 0);
}

// Time grows in step with the count: 90 seconds a ship makes 900 for ten. The time label and the
// gold price both come from this figure.
double Ship_Production_ItemLogic::seconds(std::int64_t count) const {
    return oneShip_ * static_cast<double>(count);
}

void Ship_Production_ItemLogic::setNum(std::int64_t count) {
    view->Button_Ship->setEnabled(count >= 1);
    view->Button_NowShip->setEnabled(count >= 1);
    view->Text_ShipTime->setText(StringUtil::formatDuration(seconds(count)));
    view->Text_25->setText(std::to_string(instantBuildGold(seconds(count))));
    showResourceCost({view->Text_1, view->Text_2, view->Text_3, view->Text_4}, multiplied(each_, count));
}

/// Whether the order is refused, and if so, says why: a busy yard and too little gold by the dialogs that
/// offer a way on, anything else by the server's text for it.
bool Ship_Production_ItemLogic::refuses(WorkMode mode, Long gold) const {
    const ShipType shipType{design_.shipType};
    const Long count = count_.count();
    // Limit, queue and stock are read afresh at the click, so a change since the pop-up opened is
    // taken into account. A queue order leaves gold at its default of 0.
    const auto refusal =
        unaffordedProduction(static_cast<double>(count), Profile_Ship::getMaxBuildShip(shipType),
                             {.atOnce = mode == WorkMode::ForGold,
                              .queueFree = l_profile->queue->getQueueIsFree(yardQueue(shipType)),
                              .held = cityStock(),
                              .need = multiplied(each_, count),
                              .gold = static_cast<double>(l_profile->role->getRoleStone()),
                              .price = static_cast<double>(gold)});
    if (!refusal) return false;
    switch (*refusal) {
        // A busy yard is offered its speed-up by the job that it is busy with, named as its strip names it.
        case ProductionResult::QueueBusy: l_profile->queue->checkIsFreeAndAlert(yardQueue(shipType)); break;
        case ProductionResult::TooLittleGold: l_profile->role->checkGold(static_cast<double>(gold)); break;
        default: l_QvTipsLabel->alertResult("CREATE_SOLDIER_Result", toInt(*refusal));
    }
    // True even when a dialog has offered a way on: the callers stop, and nothing is ordered by
    // this click.
    return true;
}

void Ship_Production_ItemLogic::onButton_ShipClick() {
    if (refuses(WorkMode::OnQueue)) return;
    if (auto* production = l_command->getLogic<Ship_ProductionLogic>(modules::Ship_Production)) {
        production->order({.templateId = design_.templateId,
                           .num = count_.count(),
                           .mode = WorkMode::OnQueue,
                           .shipType = ShipType{design_.shipType}});
    }
}

void Ship_Production_ItemLogic::onButton_NowShipClick() {
    // Priced once, so the amount checked and the amount named in the dialog are the same.
    const Long gold = instantBuildGold(seconds(count_.count()));
    if (refuses(WorkMode::ForGold, gold)) return;
    auto* production = l_command->getLogic<Ship_ProductionLogic>(modules::Ship_Production);
    if (!production) return;
    // The dialog sends what it was opened with, for as long as the production screen is there.
    const ShipOrder order{.templateId = design_.templateId,
                          .num = count_.count(),
                          .mode = WorkMode::ForGold,
                          .shipType = ShipType{design_.shipType}};
    // The order is captured by value, so moving the slider while the dialog is open does not
    // change what is sent.
    l_command->createModule(modules::AlertPanel, {.msg = l_lang->getClientText("QUICK_CG_CREATE_SOLDIER",
                                                                               gold, design_.templateName),
                                                  .callback = {production, [production, order](bool yes) {
                                                                   if (yes) production->order(order);
                                                               }}});
}

}  // namespace qf
