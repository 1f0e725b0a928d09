/*
 * Fills one list view with either the base overview or the flagship cards, as the chosen tab says.
 * Both tabs share the list, so a switch stops the fill under way and empties the list before the
 * next one starts. The cards are drawn from the store, and again when a new hero list is
 * signalled.
 */
#include "script/quillfen/flagship/logic/FlagshipInfoLogic.h"

#include <ranges>

#include "script/base/util/Number.h"
#include "script/component/StaggeredFill.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Hero.h"
#include "script/quillfen/flagship/logic/Base_ResourcesInfoLogic.h"
#include "script/quillfen/flagship/logic/Base_ShipInfoLogic.h"
#include "script/quillfen/flagship/logic/Flagship_itemLogic.h"
#include "script/quillfen/flagship/model/CardLook.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/signal/Signal_FlagShip.h"

namespace qf {
namespace {

/// The base overview: the ship row, then one row a resource, a frame apart.
constexpr std::array kResourceRows{ResourceType::resourceA, ResourceType::resourceB, ResourceType::resourceC,
                                   ResourceType::resourceD};
constexpr double kNextFrame = 0;

}  // namespace

void FlagshipInfoLogic::setView() {
    tabs_.bind({view->button_left, view->button_right});
    view->listView_flagShip->setShowScrollBar(true);
    // `state_` is still empty here, so this first call is not taken for a repeat of the same tab.
    updateState(Tab::Cards);
}

void FlagshipInfoLogic::requestMsg() {
    if (!l_profile->flagShip->hasHeroList()) l_msgSender->sendMessage(CG_GET_HERO_LIST);
}

void FlagshipInfoLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_HERO_LIST, &FlagshipInfoLogic::onHeroList);
}

void FlagshipInfoLogic::updateView(const BuildingData& building) {
    building_ = building;
}

void FlagshipInfoLogic::updateState(Tab tab) {
    if (state_ == tab) return;
    // Stopped before the rows go, or the old tab's remaining rows would land among the new tab's.
    stopFilling(*view->listView_flagShip);
    view->listView_flagShip->removeAllChildren();
    firstCard_ = nullptr;
    state_ = tab;
    tabs_.select(toInt(tab));
    if (tab == Tab::Base) {
        shoBaseInfo();
    } else {
        showHeroList();
    }
}

void FlagshipInfoLogic::onHeroList() {
    // On the base tab nothing is drawn; choosing the cards tab reads the store anyway.
    if (state_ == Tab::Cards) showHeroList();
}

void FlagshipInfoLogic::showHeroList() {
    ListView& list = *view->listView_flagShip;
    stopFilling(list);
    list.removeAllChildren();
    firstCard_ = nullptr;
    cards_ = 0;
    // Leaves the list empty until the signal brings the heroes and calls this again.
    if (!l_profile->flagShip->hasHeroList()) return;
    // The fill holds ids: a flagship used up meanwhile is skipped, and one changed is drawn as it now is.
    std::vector<Long> ids;
    for (const auto& hero : sortedForCards(l_profile->flagShip->getHeroList())) {
        ids.push_back(hero->id);
    }
    fillStaggered(list, std::move(ids), {this, &FlagshipInfoLogic::addCard});
}

void FlagshipInfoLogic::addCard(Long heroId) {
    const auto hero = l_profile->flagShip->getHeroDateWithId(heroId);
    if (!hero) return;
    ListView& list = *view->listView_flagShip;
    // Counts the cards really added, not the ids: if the second of three flagships is gone, the
    // third takes index 1 and no gap is left.
    const std::size_t index = cards_++;
    if (firstCard_) {
        adoptView<Flagship_itemControl>(addCardToRows(list, index, firstCard_->clone()), {.hero = hero});
    } else {
        // Points at the node inside the list, so it must be reset whenever the list is emptied.
        firstCard_ = &addCardToRows(list, index, makeView<Flagship_itemControl>({.hero = hero}).node);
    }
}

void FlagshipInfoLogic::shoBaseInfo() {
    ListView& list = *view->listView_flagShip;
    addView<Base_ShipInfoControl>(list);
    fillStaggered(list, kResourceRows.size(), {this, &FlagshipInfoLogic::addBaseRow}, kNextFrame);
}

void FlagshipInfoLogic::addBaseRow(std::size_t index) {
    addView<Base_ResourcesInfoControl>(*view->listView_flagShip, kResourceRows.at(index));
}

}  // namespace qf
