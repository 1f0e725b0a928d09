/*
 * Lists the player's fleets for joining one rally and sends the join. The rally is the panel's
 * argument and stays the source for every redraw, so a new fleet list or an army signal only has
 * to run draw again. Each row hands its order back to join, which checks it with affordsSend
 * before the server is asked.
 */
#include "script/quillfen/union/logic/Focus_Ship_ExpeditionLogic.h"

#include "platform/widget/ListView.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Army.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/server2client/Army.h"
#include "script/quillfen/union/logic/RallyFleets.h"
#include "script/quillfen/world/model/Expedition.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_World.h"
#include "script/stores/signal/Signal_Army.h"

namespace qf {

void Focus_Ship_ExpeditionLogic::setView() {
    // The layout is the send list's, whose name its root bears.
    node().setName(std::string{moduleName()});
}

void Focus_Ship_ExpeditionLogic::requestMsg() {
    // With a list already in the store nothing is sent, and the draw from updateView fills the
    // rows from what is there.
    if (!l_profile->army->hasArmyList()) l_msgSender->sendMessage(CG_GET_ARMY_LIST);
}

void Focus_Ship_ExpeditionLogic::addSlot() {
    // Whoever asks for the fleets: the store takes the list in first.
    redrawOn(&Focus_Ship_ExpeditionLogic::draw, CG_GET_ARMY_LIST, g_signal_ARMY_UPDATE);
}

// The parameter goes unused because draw also runs on signals, which bring no rally; it reads
// argu() in both cases.
void Focus_Ship_ExpeditionLogic::updateView(const WireLeagueFocus& /*rally*/) {
    draw();
}

void Focus_Ship_ExpeditionLogic::draw() {
    const WireLeagueFocus& rally = argu();
    const StarPlace starter{{rally.senderStarPosX, rally.senderStarPosY}, rally.senderStarPosZ};
    const StarPlace target{{rally.targetStarPosX, rally.targetStarPosY}, rally.targetStarPosZ};
    const double bonus = vipSpeedBonus();
    // The lambda holds the stars and the bonus by reference, so it may run only while draw does.
    fillRallyFleets(*view->listView, kJoinRow, [&](const Shared<ArmyRecord>& fleet, int index) {
        const FleetLoad load{
            .speed = fleet->Speed, .useTonnage = fleet->UseTonnage, .tonnage = fleet->Tonnage};
        // The order of the stars is the route: home, the starter, then the target. The fuel that a
        // send is checked against comes from these same figures, so it matches what the row shows.
        const TravelFigures figures = travelFigures(load, Profile_World::homeStar(), starter, target, bonus);
        return RallyFleetRow{.army = fleet,
                             .index = index,
                             .figures = figures,
                             .fuelNeed = figures.fuelNeed(),
                             .send = {this, &Focus_Ship_ExpeditionLogic::join}};
    });
}

void Focus_Ship_ExpeditionLogic::join(const SendOrder& order) {
    // The server alone knows whether the rally still has room and time.
    if (!affordsSend(order.fuelNeed, order.energy)) return;
    // The request names only the rally and the fleet; the fuel and energy in the order serve the
    // check above and aren't sent.
    ask(CG_LEAGUE_JOIN_FOCUS, {.focusId = argu().focusId, .armyId = order.armyId},
        &Focus_Ship_ExpeditionLogic::onJoined, &Focus_Ship_ExpeditionLogic::onJoinRefused);
}

void Focus_Ship_ExpeditionLogic::onJoined(const CommonResultMsgMessage& /*answer*/) {
    closeAll();
}

void Focus_Ship_ExpeditionLogic::onJoinRefused(const Refusal& refusal) {
    // On a lost link the panel stays open with its fleets, and no new request goes out.
    if (refusal.linkLost()) return;
    // The rallies below show the server's word on this one again.
    l_msgSender->sendMessage(CG_LEAGUE_FOCUS_LIST);
    goBack();
}

}  // namespace qf
