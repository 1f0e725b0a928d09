/*
 * Builds the requests for ship designs, which differ only in the class, the kind of list and the
 * league id.
 */
#include "script/stores/ShipClasses.h"

#include "script/base/util/Number.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Ship.h"

namespace qf {
namespace {

constexpr int kOwnTemplates = 0;
constexpr int kLeagueTemplates = 1;
// Fills the league field when the player's own designs are asked for.
constexpr Long kNoLeague = 10000;

}  // namespace

void requestOwnTemplates(ShipType shipType) {
    l_msgSender->sendMessage(CG_GET_TEMPLATE_LIST,
                             {.shipType = toInt(shipType), .getType = kOwnTemplates, .leagueId = kNoLeague});
}

void requestFleetTemplates() {
    // Sends one message for each class. The defence platform is not among them and has to be asked
    // for separately.
    for (const ShipType shipType : {ShipType::Type4, ShipType::Type2, ShipType::Type1, ShipType::Type3}) {
        requestOwnTemplates(shipType);
    }
}

void requestLeagueTemplates(ShipType shipType, Long leagueId) {
    l_msgSender->sendMessage(
        CG_GET_TEMPLATE_LIST,
        {.shipType = toInt(shipType), .getType = kLeagueTemplates, .leagueId = leagueId});
}

}  // namespace qf
