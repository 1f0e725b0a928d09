/*
 * Lists fleets to send to a star, or those stationed there when the goal is a withdrawal. Each
 * change of tab empties the list, picks and sorts the fleets from the player's or the alliance's
 * store, and adds rows of that tab's kind. In stationed mode the ids in atStar_ act as the filter,
 * so the tab is filled again once the server's answer has set them.
 */
#include "script/quillfen/union/logic/Alliance_FleetLogic.h"

#include <algorithm>

#include "platform/widget/ListView.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Army.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/union/logic/Alliance_Fleet_ItemLogic.h"
#include "script/quillfen/world/model/Expedition.h"
#include "script/quillfen/world/model/Places.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_UnionShip.h"
#include "script/stores/Profile_World.h"

namespace qf {

namespace {

constexpr double kScrollDelay = 1.0 / 60;
constexpr double kScrollSeconds = 0.3;

}  // namespace

void Alliance_FleetLogic::updateView(const ExpeditionArgs& star) {
    star_ = star;
    // An rtype other than the alliance's 2 opens the personal tab.
    tab_ = star.rtype == toInt(Tab::Alliance) ? Tab::Alliance : Tab::Personal;
    // In stationed mode the tab shows lit and empty until the server names the fleets.
    if (stationed()) ask(CG_GET_MARKARMYS, {.id = star.starId}, &Alliance_FleetLogic::onMarkFleets);
    showTab(tab_);
}

bool Alliance_FleetLogic::stationed() const {
    // Withdrawal from a star lists the fleets stationed there.
    return star_.goType == GoType::Withdraw;
}

void Alliance_FleetLogic::onMarkFleets(const GetMarkArmysBackMessage& answer) {
    // The answer replaces the earlier ids instead of adding to them. The redraw uses tab_, as the
    // player may have changed tabs since the question went out.
    atStar_.clear();
    for (const WireMarkArmy& each : answer.armyList)
        atStar_.push_back(each.id);
    showTab(tab_);
}

void Alliance_FleetLogic::showTab(Tab tab) {
    tab_ = tab;
    for (auto [button, shown] : {std::pair{view->Button_geren, tab == Tab::Personal},
                                 std::pair{view->Button_lianmeng, tab == Tab::Alliance}}) {
        // The lit button takes no touches, so tapping the current tab again doesn't rebuild its
        // list.
        button->setHighlighted(shown);
        button->setTouchable(!shown);
    }
    view->listView_List->removeAllChildren();
    const bool personal = tab == Tab::Personal;
    if (personal && !stationed() && !l_profile->army->hasArmyList()) {
        // The answer fills the store; the next fill of the tab shows it.
        l_msgSender->sendMessage(CG_GET_ARMY_LIST);
    }
    const auto fleets = fleetsOf(tab);
    if (personal) {
        addPersonalRows(fleets);
    } else {
        addAllianceRows(fleets);
    }
    after(kScrollDelay, [this] { view->listView_List->scrollToTop(kScrollSeconds); });
}

Records<ArmyRecord> Alliance_FleetLogic::fleetsOf(Tab tab) const {
    auto fleets =
        tab == Tab::Personal ? l_profile->army->getArmyList() : l_profile->unionShip->getLeagueArmyList();
    if (stationed()) {
        // Presence at the star is the sole test here; the flag isn't looked at. With atStar_
        // holding 7 and 9, fleets 7, 8 and 9 shrink to 7 and 9.
        std::erase_if(fleets, [this](const auto& fleet) {
            return std::ranges::find(atStar_, fleet->id) == atStar_.end();
        });
    } else {
        std::erase_if(fleets, [](const auto& fleet) { return fleet->flag != ArmyStateType::Free; });
    }
    // Fleets with the same creation time keep the order the store gave them.
    std::ranges::stable_sort(fleets, {}, [](const auto& fleet) { return fleet->createArmyTime; });
    return fleets;
}

void Alliance_FleetLogic::addPersonalRows(const Records<ArmyRecord>& fleets) {
    // May be empty when the star's position gives no place. The rows are still added then, with
    // figures worked out from zero values.
    const auto goal = placeIn(star_.galaxyId, star_.posZ);
    const double bonus = vipSpeedBonus();
    // An explicit atype wins, and the star's own monster type stands in when there is none.
    const int atype = star_.atype.value_or(toInt(star_.monstertype));
    int index = 1;
    for (const auto& fleet : fleets) {
        const FleetLoad load{
            .speed = fleet->Speed, .useTonnage = fleet->UseTonnage, .tonnage = fleet->Tonnage};
        addPart(*view->listView_List, modules::ShipExpedition_Item,
                {.army = fleet,
                 .index = index++,
                 .starInfo = star_,
                 .atype = atype,
                 .figures = goal ? travelFigures(load, Profile_World::homeStar(), *goal, bonus)
                                 : travelFigures({}, {}, {}, 0)});
    }
}

void Alliance_FleetLogic::addAllianceRows(const Records<ArmyRecord>& fleets) {
    for (const auto& fleet : fleets) {
        // The row calls done after it has sent its request, and that leaves this screen.
        addView<Alliance_Fleet_ItemControl>(
            *view->listView_List,
            {.army = fleet, .star = star_, .stationed = stationed(), .done = {this, [this] { goBack(); }}});
    }
}

}  // namespace qf
