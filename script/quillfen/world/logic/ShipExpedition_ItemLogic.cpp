/*
 * Runs one fleet's row on the screens that send fleets out. updateView stores the row and draws
 * it, and showFigures fills in the costs and keeps the fuel need for later. A tap on the send
 * button packs the stored values into an order, which goes to the row's own send handler if it has
 * one and to gotoAttack otherwise. The recall button looks up the fleet's march and asks for its
 * return.
 */
#include "script/quillfen/world/logic/ShipExpedition_ItemLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/City.h"
#include "script/quillfen/army/model/FleetText.h"
#include "script/quillfen/army/model/Recall.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/quillfen/world/model/FleetRowLook.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Buff.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/Profile_Queue.h"

namespace qf {
namespace {

bool isMineTarget(const ExpeditionArgs& target) {
    return target.starType == StarType::Mine || target.starType == StarType::FieldTecMine ||
           target.starType == StarType::UnionMine;
}

/// The alliance's fleet screen leaves the panel stack alone when it is closed by name, so pop it too.
void closeAllianceFleets() {
    // If the screen isn't open there is nothing of its own to pop, and popPanel would take some
    // other panel off the stack.
    if (!l_command->getModuleByName(modules::Alliance_Fleet)) return;
    l_command->destoryModule(modules::Alliance_Fleet);
    l_framework->popPanel();
}

}  // namespace

void ShipExpedition_ItemLogic::setView() {
    view->Image_28->setVisible(false);
    view->Button_fanhui->setVisible(false);
}

// Without a shield there is no end time to refresh, so no request is sent.
void ShipExpedition_ItemLogic::requestMsg() {
    // The shield's end is read at the tap, so it should be fresh by then.
    if (l_profile->buff->getBuffById(kShieldBuff)) l_msgSender->sendMessage(CG_GETBUFFLIST);
}

void ShipExpedition_ItemLogic::updateView(const ExpeditionRow& row) {
    // Kept as a copy, because the button handlers and showFigures read it later.
    row_ = row;
    if (!row.army) return;
    // A fleet of the player's goes by its own number; one of another's by its place here.
    const int number = fleetNumber(row.army->id);
    drawFleetRow(fleetRowLookOf(*view), *row.army, row.index, number > 0 ? number : row.index);
    // A row for withdrawal swaps the send button for the recall button.
    if (row.starInfo.goType == GoType::Withdraw) {
        view->Button_fanhui->setVisible(true);
        view->Button_Expedition->setVisible(false);
    }
    // The figures are optional here. A row without them has its costs drawn when showFigures is
    // called.
    if (row.figures) showFigures(*row.figures, false);
}

void ShipExpedition_ItemLogic::showFigures(const TravelFigures& figures, bool campaign) {
    // Stored before anything is drawn, since the order built at the tap takes its fuel need from
    // here.
    fuelNeed_ = figures.fuelNeed();
    const FleetRowLook look = fleetRowLookOf(*view);
    // The row may have no army. The march figures are then drawn with hero id 0, and the load is
    // left out.
    const ArmyRecord* army = row_.army.get();
    if (campaign) {
        hideMarchFigures(look);
    } else {
        // The alliance's fleet screen, which sets the mode, states the cost alone.
        drawMarchFigures(
            look, figures,
            row_.starInfo.goType ? std::to_string(kSendEnergy) : energyOfFlagship(army ? army->heroId : 0));
    }
    if (army) drawFleetLoad(look, *army, figures);
}

void ShipExpedition_ItemLogic::onButton_ExpeditionClick() {
    if (!row_.army) return;
    const ArmyRecord& army = *row_.army;
    // A fleet with no storage could bring nothing back from a mine, so it is stopped before an
    // order is built. Other targets don't ask for storage.
    if (isMineTarget(row_.starInfo) && army.Store <= 0) {
        l_QvTipsLabel->alert(l_lang->getClientText("ARMY_STORE_NOT_ENOUGH"), SHOWTYPE::DOWN);
        return;
    }
    const auto hero = l_profile->flagShip->getHeroDateWithId(army.heroId);
    // The energy stays empty when no flagship is found for the hero, which keeps an unknown value
    // apart from an energy of 0.
    const SendOrder order{.armyId = army.id,
                          .heroId = army.heroId,
                          .starId = row_.starInfo.starId,
                          .atype = row_.atype,
                          .fuelNeed = fuelNeed_,
                          .energy = hero ? std::optional{hero->energy} : std::nullopt,
                          .toOwnedStar = row_.starInfo.roleId && *row_.starInfo.roleId > 0};
    // A row with its own handler skips gotoAttack altogether, including its sound and its check of
    // fuel and energy.
    if (row_.send) return row_.send(order);
    gotoAttack(row_.starInfo.asker, order);
}

void ShipExpedition_ItemLogic::onButton_fanhuiClick() {
    if (!row_.army) return;
    // The march is looked up at the tap, and the fleet may have none. Then nothing is asked and
    // the screen stays open.
    const auto march = l_profile->queue->getQueueByTypeArmyId(QueueType::March, row_.army->id);
    if (!march) return;
    // Nobody is told: the screen closes as it asks.
    recallMarch({}, march->id, RecallOption::Now);
    closeAllianceFleets();
}

void gotoAttack(const SendAsker& asker, const SendOrder& order) {
    l_audioUtils->playEffect(sounds::kButton);
    // A campaign chapter opens its section with the chosen fleet instead of sending it, so this
    // comes before the check of the costs.
    if (order.atype == toInt(Monstertype::CHAPTERID)) {
        l_command->createModule(modules::Pve_Section, order.armyId);
        return;
    }
    if (!affordsSend(order.fuelNeed, order.energy)) return;
    sendFleet(asker, order.armyId, order.starId, order.atype);
    // The fleet screen closes without waiting for the server's answer. The result goes to the
    // asker, which for a beacon's panel is its onSent.
    if (order.atype == toInt(StarType::Beacon)) closeAllianceFleets();
}

}  // namespace qf
