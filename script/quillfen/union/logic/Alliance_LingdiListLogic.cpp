#include "script/quillfen/union/logic/Alliance_LingdiListLogic.h"

#include "platform/widget/ListView.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/quillfen/union/logic/Alliance_LingdiList_GalaxyItemLogic.h"

namespace qf {

namespace {

/// CG_LEAGUE_MARKINFO asks with this for the territories of the player's own alliance.
constexpr int kOwnTerritories = 1;

}  // namespace

void Alliance_LingdiListLogic::setView() {
    view->ListView->removeAllChildren();
    view->ListView->setShowScrollBar(true);
}

void Alliance_LingdiListLogic::requestMsg() {
    l_msgSender->sendMessage(CG_LEAGUE_MARKINFO, {.getType = kOwnTerritories});
}

void Alliance_LingdiListLogic::addSlot() {
    // The same list answers the map's look-ups of a galaxy, which are sent without waiting for it.
    hear(CG_LEAGUE_MARKINFO, &Alliance_LingdiListLogic::fill);
}

void Alliance_LingdiListLogic::fill(const LeagueBattleMarkStarInfoBackMessage& list) {
    view->ListView->removeAllChildren();
    for (const WireBattleMarkStar& territory : list.battleForClientList)
        addView<Alliance_LingdiList_GalaxyItemControl>(*view->ListView, territory);
}

}  // namespace qf
