#include "script/quillfen/flagship/logic/FlagshipInfoLogic.h"

#include <ranges>

#include "script/base/util/Number.h"
#include "script/component/StaggeredFill.h"
#include "script/mvc/framework/Framework.h"
#include "script/mvc/instance/command/Views.h"
#include "script/mvc/instance/model/MsgSendAndRevFunc.h"
#include "script/mvc/instance/model/profile/Profile.h"
#include "script/mvc/instance/model/profile/Profile_FlagShip.h"
#include "script/mvc/instance/model/signal/Signal_FlagShip.h"
#include "script/network/client2server/Hero.h"
#include "script/quillfen/flagship/logic/Base_ResourcesInfoLogic.h"
#include "script/quillfen/flagship/logic/Base_ShipInfoLogic.h"
#include "script/quillfen/flagship/logic/Flagship_itemLogic.h"
#include "script/quillfen/flagship/model/CardLook.h"

namespace qf {
namespace {

constexpr std::size_t kCardsPerRow = 3;
constexpr Size kCardRow{608, 250};
constexpr double kCardPitch = 200;
constexpr double kCardScale = 0.75;
/// The base overview: the ship row, then one row a resource, a frame apart.
constexpr std::array kResourceRows{ResourceType::resourceA, ResourceType::resourceB, ResourceType::resourceC,
                                   ResourceType::resourceD};
constexpr double kNextFrame = 0;

}  // namespace

void FlagshipInfoLogic::setView() {
    tabs_.bind({view->button_left, view->button_right});
    view->listView_flagShip->setShowScrollBar(true);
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
    if (state_ == Tab::Cards) showHeroList();
}

void FlagshipInfoLogic::showHeroList() {
    ListView& list = *view->listView_flagShip;
    stopFilling(list);
    list.removeAllChildren();
    firstCard_ = nullptr;
    cards_ = 0;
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
    const std::size_t place = cards_++ % kCardsPerRow;
    if (place == 0) {
        auto row = std::make_unique<Node>();
        row->setSize(kCardRow);
        list.addChild(std::move(row));
    }
    Node& row = *list.item(list.itemCount() - 1);
    Node* card = nullptr;
    if (firstCard_) {
        card = &row.addChild(firstCard_->clone());
        adoptView<Flagship_itemControl>(*card, {.hero = hero});
    } else {
        auto made = makeView<Flagship_itemControl>({.hero = hero});
        card = &row.addChild(std::move(made.node));
        firstCard_ = card;
    }
    card->setScale(kCardScale);
    card->setPosition({kCardPitch * static_cast<double>(place), 0});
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
