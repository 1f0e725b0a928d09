#include "script/quillfen/union/logic/Focus2_Ship_ExpeditionLogic.h"

#include "platform/widget/ListView.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Army.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/server2client/Army.h"
#include "script/quillfen/union/logic/RallyFleets.h"
#include "script/quillfen/union/model/RallyRows.h"
#include "script/quillfen/world/model/Expedition.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/signal/Signal_Army.h"

namespace qf {

void Focus2_Ship_ExpeditionLogic::setView() {
    // The layout is the send list's, whose name its root bears.
    node().setName(std::string{moduleName()});
}

void Focus2_Ship_ExpeditionLogic::requestMsg() {
    if (!l_profile->army->hasArmyList()) l_msgSender->sendMessage(CG_GET_ARMY_LIST);
}

void Focus2_Ship_ExpeditionLogic::addSlot() {
    // Whoever asks for the fleets: the store takes the list in first.
    redrawOn(&Focus2_Ship_ExpeditionLogic::draw, CG_GET_ARMY_LIST, g_signal_ARMY_UPDATE);
}

void Focus2_Ship_ExpeditionLogic::updateView(const ExpeditionArgs& /*start*/) {
    draw();
}

void Focus2_Ship_ExpeditionLogic::draw() {
    // From home the march costs nothing that the rows could state but the load.
    const bool fromHome = argu().monstertype == Monstertype::CHAPTERID;
    fillRallyFleets(*view->listView, kStartRow, [&](const Shared<ArmyRecord>& fleet, int index) {
        const FleetLoad load{.useTonnage = fleet->UseTonnage, .tonnage = fleet->Tonnage};
        return RallyFleetRow{
            .army = fleet,
            .index = index,
            .figures = travelFigures(load, {}, {}, 0),
            .shown = fromHome ? RallyFleetRow::Figures::LoadOnly : RallyFleetRow::Figures::Energy,
            .fuelNeed = kRallyStartFuel,
            .send = {this, &Focus2_Ship_ExpeditionLogic::start}};
    });
}

void Focus2_Ship_ExpeditionLogic::start(const SendOrder& order) {
    if (!affordsSend(order.fuelNeed, order.energy)) return;
    // The server picks the target; the request names the galaxy that the rally starts from.
    ask(CG_LEAGUE_FOCUS, {.starId = argu().galaxyId, .armyId = order.armyId},
        &Focus2_Ship_ExpeditionLogic::onStarted);
}

void Focus2_Ship_ExpeditionLogic::onStarted(const CommonResultMsgMessage& answer) {
    if (answer.is(RallyResult::Ok)) goBack();
}

}  // namespace qf
