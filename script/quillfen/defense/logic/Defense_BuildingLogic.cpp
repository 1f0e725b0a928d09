/*
 * Lets the player choose a count of one defense template and order it, on the queue or at once for
 * gold. updateView() stores the template and capacity, then sets the slider's range; setNum()
 * shows what the chosen count takes. Both order buttons go through refuses() before order() sends
 * the request, and the gold order asks for confirmation in between. onBuilt() receives the answer.
 */
#include "script/quillfen/defense/logic/Defense_BuildingLogic.h"

#include <fmt/core.h>

#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/Ship.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/defense/logic/Defense_ResearchLogic.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/rules/ship/Shipyard.h"
#include "script/sheets/SheetText.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/ShipClasses.h"

namespace qf {
namespace {

/// The server has a second code for success.
constexpr int kAlsoBuilt = 5;

void onBuilt(const CommonResultMsgMessage& answer) {
    const bool built = answer.succeeded() || toWholeNumber(answer.result) == kAlsoBuilt;
    // A failed order leaves the panels open, so that the player can change the count and try
    // again.
    if (built) l_framework->closeAllPanel();
    l_QvTipsLabel->alert(l_lang->getResultText("CREATE_SOLDIER_Result", answer.result),
                         built ? SHOWTYPE::UP : SHOWTYPE::DOWN);
}

}  // namespace

void Defense_BuildingLogic::setView() {
    const double bottomBar = l_global->HOME_BOTTOM_HEIGHT;
    // The sheet moves up by the height of the bottom bar, and its image loses the same height.
    // With a bar of 100, both change by 100.
    node().setY(bottomBar);
    view->Image_45->setHeight(view->Image_45->size().height - bottomBar);
    count_.bind({.slider = view->Slider_1,
                 .minus = view->Button_jian,
                 .plus = view->Button_jia,
                 .number = view->Text_count},
                {this, &Defense_BuildingLogic::setNum});
}

void Defense_BuildingLogic::updateView(const DefenseTemplate& defense) {
    // Stored before the slider is reset, because setNum() works out time, gold and resources from
    // defense_.
    defense_ = defense;
    capacity_ = defenseCapacity();

    view->Text_name->setText(defense_.Template_Name);
    view->Image_picture->setImage(defense_.picture());
    view->Text_owned->setText(fmt::format("X {}", defense_.num));
    view->Text_total->setText(fmt::format("{}/{}", defense_.totalnum, capacity_));
    showCombatValues();
    if (!defense_.unlocked()) showResearch();

    // This can exceed the room left, since a least number is offered even in a full base.
    // refuses() then catches the order.
    const Long largest = defense_.largestOrder(capacity_);
    count_.reset(largest, largest);
}

void Defense_BuildingLogic::onButton_ShipClick() {
    if (!refuses(WorkMode::OnQueue)) order(WorkMode::OnQueue);
}

void Defense_BuildingLogic::onButton_NowShipClick() {
    l_audioUtils->playEffect(sounds::kButton);
    // One price serves both the check and the question, so the player is asked about the same sum
    // that was tested.
    const Long gold = defense_.goldPrice(count_.count());
    if (refuses(WorkMode::ForGold, gold)) return;
    l_command->createModule(
        modules::AlertPanel,
        {.msg = l_lang->getClientText("QUICK_CG_CREATE_SOLDIER", gold, defense_.Template_Name),
         .callback = {this, &Defense_BuildingLogic::onInstantAnswer}});
}

/// Values beyond the layout's rows are left out.
void Defense_BuildingLogic::showCombatValues() {
    // With two values and four rows, the first two rows are filled and the other two hidden.
    const std::vector<CombatValue> values = defense_.combatValues();
    const auto rows = view->all_Node_value();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row]->setVisible(row < values.size());
        // Keeps values[row] within bounds once the values run out.
        if (row >= values.size()) continue;
        const auto [branch, value] = values[row];
        view->all_Image_value()[row]->setImage(Profile_Ship::getPartsBranchIcon(branch));
        view->all_Text_valueName()[row]->setText(
            l_lang->getClientText(fmt::format("PartsAttTypeName_{}", toInt(branch))));
        view->all_Text_value()[row]->setText(numberText(value));
    }
}

void Defense_BuildingLogic::showResearch() {
    view->Node_build->setVisible(false);
    view->Node_research->setVisible(true);
    // Lists the need of each part, met or not; the row itself shows which. Two parts with the same
    // need give two rows.
    for (const ShipPart& part : defense_.build.shipparts) {
        addView<Defense_ResearchControl>(*view->List_research, LevelKey::split(part.Tec_Need));
    }
}

void Defense_BuildingLogic::setNum(Long count) {
    view->Text_time->setText(StringUtil::formatDuration(defense_.seconds(count)));
    view->Text_gold->setText(std::to_string(defense_.goldPrice(count)));
    showResourceCost(view->all_Text_cost(), defense_.cost(count));
    // The largest order may be 0 when the city cannot pay for a single one, and then neither way
    // of ordering is open.
    view->Button_Ship->setEnabled(count > 0);
    view->Button_NowShip->setEnabled(count > 0);
}

/// Whether the order is refused, and if so, says why: a full base by its own text, a busy queue and too
/// little gold by the dialogs that offer a way on, anything else by the server's text for it. At once,
/// only the gold is paid.
bool Defense_BuildingLogic::refuses(WorkMode mode, Long gold) const {
    const Long count = count_.count();
    const auto refusal =
        unaffordedProduction(static_cast<double>(count), static_cast<double>(capacity_ - defense_.totalnum),
                             {.atOnce = mode == WorkMode::ForGold,
                              .queueFree = l_profile->queue->getQueueIsFree(QueueType::Defense_platform),
                              .held = cityStock(),
                              .need = mode == WorkMode::ForGold ? ResourceCost{} : defense_.cost(count),
                              .gold = static_cast<double>(l_profile->role->getRoleStone()),
                              .price = static_cast<double>(gold)});
    if (!refusal) return false;
    switch (*refusal) {
        case ProductionResult::NoRoom:
            l_QvTipsLabel->alert(l_lang->getClientText("DEFENSE_BUILDING_NUM_MAX"), SHOWTYPE::DOWN);
            break;
        case ProductionResult::QueueBusy:
            l_profile->queue->checkIsFreeAndAlert(QueueType::Defense_platform);
            break;
        case ProductionResult::TooLittleGold: l_profile->role->checkGold(static_cast<double>(gold)); break;
        // The remaining reasons share their numbers with the server's results, so the same texts
        // serve for both.
        default: l_QvTipsLabel->alertResult("CREATE_SOLDIER_Result", toInt(*refusal));
    }
    return true;
}

void Defense_BuildingLogic::onInstantAnswer(bool confirmed) {
    if (confirmed) {
        order(WorkMode::ForGold);
    } else {
        // Only a cancel plays the button sound here, as order() has a sound of its own for a
        // confirmed one.
        l_audioUtils->playEffect(sounds::kButton);
    }
}

void Defense_BuildingLogic::order(WorkMode mode) {
    l_audioUtils->playEffect(sounds::kProduction);
    // The request names the template, the count, the way of paying and the ship type. Nothing is
    // taken off the stock here; onBuilt() only reports the outcome.
    ask(CG_CREATE_SOLDIER,
        {.id = defense_.id,
         .num = count_.count(),
         .createType = toInt(mode),
         .shipType = toInt(kDefensePlatform)},
        onBuilt);
}

}  // namespace qf
