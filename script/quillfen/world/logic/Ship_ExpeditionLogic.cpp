/*
 * Lists the player's free fleets for one target and carries a send from a row to its result. The
 * fleet list is requested if the store lacks it, and both its arrival and later fleet signals run
 * updateList, which clears the list and builds it anew from the store and target_. Each row gets
 * requestSend as its way out; that asks about the shield where needed and calls gotoAttack, whose
 * answer comes back to onGoBattleResult.
 */
#include "script/quillfen/world/logic/Ship_ExpeditionLogic.h"

#include <algorithm>
#include <vector>

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Army.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/Army.h"
#include "script/network/server2client/City.h"
#include "script/quillfen/army/Modules.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/world/logic/ShipExpedition_ItemLogic.h"
#include "script/quillfen/world/model/Places.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_Buff.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_World.h"
#include "script/stores/signal/Signal_Army.h"

namespace qf {
namespace {

bool shielded() {
    // No record of the shield means no shield, and one whose end is exactly now has already ended.
    const auto shield = l_profile->buff->getBuffById(kShieldBuff);
    return shield && shield->buffEndTime > l_profile->role->getCurTimestamp();
}

}  // namespace

void Ship_ExpeditionLogic::requestMsg() {
    // With a list in the store no answer needs waiting for: updateView draws from it directly.
    if (!l_profile->army->hasArmyList()) l_msgSender->sendMessage(CG_GET_ARMY_LIST);
}

void Ship_ExpeditionLogic::addSlot() {
    // Whoever asks for the fleets: the store takes the list in first.
    hear(CG_GET_ARMY_LIST, [this] { updateList(); });
    l_framework->addSlot2Signal(this, g_signal_ARMY_UPDATE, [this] { updateList(); });
}

void Ship_ExpeditionLogic::updateView(const ExpeditionArgs& target) {
    target_ = target;
    updateList();
}

void Ship_ExpeditionLogic::updateList() {
    // Fleet news can arrive before updateView has given a target, and without one there is nothing
    // to measure a march to.
    if (!target_) return;
    ListView& list = *view->listView;
    list.removeAllChildren();
    auto fleets = l_profile->army->getArmyList();
    // This looks at all fleets, not just the free ones. A player whose fleets are all away gets an
    // empty list, without the part for a new fleet.
    if (fleets.empty()) {
        // The only way to a fleet from here.
        addPart(list, modules::Army_newFleet, KJ_TYPE::Own);
        return;
    }
    // Oldest fleet first; fleets of the same time keep the store's order.
    std::ranges::stable_sort(fleets, {}, [](const auto& fleet) { return fleet->createArmyTime; });
    const bool campaign = target_->monstertype == Monstertype::CHAPTERID;
    // A target that names no attack type of its own uses the number of its monster type.
    const int atype = target_->atype.value_or(toInt(target_->monstertype));
    const auto goal = placeIn(target_->galaxyId, target_->posZ);
    const double bonus = vipSpeedBonus();
    int index = 1;
    for (const auto& fleet : fleets) {
        // Skipped before index is raised, so the numbers have no gaps: of three fleets with the
        // second on a march, the rows are numbered 1 and 2.
        if (fleet->flag != ArmyStateType::Free) continue;
        auto& row =
            addView<ShipExpedition_ItemControl>(list, {.army = fleet,
                                                       .index = index++,
                                                       .starInfo = *target_,
                                                       .atype = atype,
                                                       .send = {this, &Ship_ExpeditionLogic::requestSend}});
        const FleetLoad load{
            .speed = fleet->Speed, .useTonnage = fleet->UseTonnage, .tonnage = fleet->Tonnage};
        // A target that gives no place still gets figures, worked out from empty values, so that
        // showFigures can be called for every row alike.
        const TravelFigures figures = goal ? travelFigures(load, Profile_World::homeStar(), *goal, bonus)
                                           : travelFigures({}, {}, {}, 0);
        row.logic->showFigures(figures, campaign);
    }
}

void Ship_ExpeditionLogic::requestSend(const SendOrder& order) {
    // The list asks, and hears its own sends alone: the result of a send made elsewhere is not its to tell.
    const SendAsker asker{this, &Ship_ExpeditionLogic::onGoBattleResult};
    // The question is put only if both hold: the target is a player's star and a shield is
    // running. Any other order goes out at once.
    if (!order.toOwnedStar || !shielded()) return gotoAttack(asker, order);
    l_command->createModule(modules::AlertPanel,
                            {.msg = l_lang->getClientText("IF_ATTACK_DELETE_PROTECTBUFF"),
                             .callback = {this, [asker, order](bool yes) {
                                              if (yes) gotoAttack(asker, order);
                                          }}});
}

void Ship_ExpeditionLogic::onGoBattleResult(const CommonResultMsgMessage& result) {
    if (result.is(SendResult::Sent)) {
        // Closing comes before opening, or the new march panel would be closed with the rest. This
        // panel may be among those closed, and what follows uses the shared stores and the result,
        // not its members.
        l_framework->closeAllPanel();
        l_command->createModule(modules::Ship_March);
        if (l_profile->queue->redrawRoutes) l_profile->queue->redrawRoutes();
        l_QvTipsLabel->alertResult("GOBATTLE_RESULT_", result.result);
        return;
    }
    goBack();
    // These two results have their texts under a prefix of their own; every other failure uses the
    // one that success uses.
    const bool named = result.is(SendResult::FleetBusy) || result.is(SendResult::NoTarget);
    l_QvTipsLabel->alert(
        l_lang->getResultText(named ? "CG_GOBATTLE_RESULT_" : "GOBATTLE_RESULT_", result.result),
        SHOWTYPE::DOWN);
}

}  // namespace qf
