/*
 * Fills the shop's list with cards for the goods on sale and keeps the purse and stock counts on
 * screen current. Opening gathers the goods, and choosing a tab then rebuilds the list and, on the
 * member's own tab, asks the server for the stock. The answer goes into lastStock_, which cards
 * built later read, and straight to the cards already in itemView_. A successful purchase asks for
 * the alliance record and the stock again. The logic of a single card is here too, and it hands
 * its good back to the shop when tapped.
 */
#include "script/quillfen/union/logic/Alliance_ShopLogic.h"

#include <algorithm>

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/League.h"
#include "script/quillfen/flagship/model/CardLook.h"
#include "script/quillfen/union/logic/Alliance_Shop_ItemLogic.h"
#include "script/quillfen/union/model/ShopLines.h"
#include "script/rules/shop/ShopCodes.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/signal/Signal_Union.h"

namespace qf {
namespace {

constexpr double kLineHeight = 150;
constexpr std::string_view kMedalDigits = "image/panel/shuzi_2_";
// The digits stand on the middle of their 48-high strip.
constexpr Vec2 kFirstDigit{40, 24};

/// The goods that the alliance shop sells, by their row keys.
std::vector<int> allianceGoods() {
    const auto& rows = l_cfg2profile->shop_Shop;
    std::vector<int> goods;
    for (const int id : rows.sortedIds()) {
        if (ShopKind{rows.getBuyType<int>(id)} == ShopKind::Alliance) goods.push_back(id);
    }
    return goods;
}

}  // namespace

void Alliance_ShopLogic::setView() {
    view->ListView->setShowScrollBar(true);
    // The order matters: showType selects index 0 for Tab::Own and index 1 for Tab::Alliance.
    tabs_.bind({view->button_resource, view->button_ship});
}

void Alliance_ShopLogic::addSlot() {
    redrawOn(&Alliance_ShopLogic::setLeagueInfo, g_signal_Union_Post);
    // The pop-up sends both requests and handles their answers itself; the shop listens as well,
    // to refresh what stands behind it.
    hear(CG_BUYSHOPITEM, &Alliance_ShopLogic::onBought);
    hear(CG_BUYLEAGUEITEM, &Alliance_ShopLogic::onBought);
}

void Alliance_ShopLogic::updateView() {
    // The goods come first, since showType builds the list from goods_.
    goods_ = allianceGoods();
    showType(Tab::Own);
    setLeagueInfo();
}

void Alliance_ShopLogic::showType(Tab tab) {
    // Set before the list is rebuilt, because addLine and remainOf read tab_ to decide what a card
    // charges and shows.
    tab_ = tab;
    tabs_.select(tab == Tab::Own ? 0 : 1);
    // What the player pays with: their own medals, or the alliance's stock.
    view->show(tab == Tab::Own ? Alliance_ShopControl::Purse::Medals : Alliance_ShopControl::Purse::Stock);
    updateShop();
    if (tab == Tab::Own) ask(CG_GET_LEAGUE_SHOP, &Alliance_ShopLogic::onShopResult);
}

void Alliance_ShopLogic::updateShop() {
    ListView& list = *view->ListView;
    list.removeAllChildren();
    // These are plain pointers into cards that the list owns, so they go together with the cards.
    // Left behind, they would have onShopResult call setRemain on cards that are gone.
    itemView_.clear();
    fillStaggered(list, shopLines(goods_), {this, &Alliance_ShopLogic::addLine});
}

void Alliance_ShopLogic::addLine(const std::vector<int>& goods) {
    ListView& list = *view->ListView;
    // Two cards share a line, each centred in its half: on a list 600 wide a column is 300, and
    // the centres fall at 150 and 450.
    const double column = list.size().width / 2;
    auto line = std::make_unique<Node>();
    line->setSize({list.size().width, kLineHeight});
    for (std::size_t i = 0; i < goods.size(); ++i) {
        const int id = goods[i];
        // The type passed on is the tab's number, 1 or 2, by which the card and the pop-up choose
        // the means of payment. The level the good needs is filled in by the card.
        auto& card = addView<Alliance_Shop_ItemControl>(
            *line, {.good = {.type = toInt(tab_), .shopBeanId = id, .remainNum = remainOf(id)},
                    .onOpen = {this, &Alliance_ShopLogic::openGood}});
        card.node().setAnchor({0.5, 0.5});
        card.node().setPosition({column * (static_cast<double>(i) + 0.5), kLineHeight / 2});
        itemView_[id] = card.logic;
    }
    list.addChild(std::move(line));
}

// The alliance's tab has no stock count, so it gets 0, as does a good that the server has not yet
// told of.
int Alliance_ShopLogic::remainOf(int shopBeanId) const {
    if (tab_ != Tab::Own) return 0;
    const auto known = lastStock_.find(shopBeanId);
    return known == lastStock_.end() ? 0 : known->second;
}

void Alliance_ShopLogic::onShopResult(const GetLeagueShopBackMessage& answer) {
    // The answer may come after the player has changed tabs, when itemView_ holds the alliance's
    // cards, which take no stock.
    if (tab_ != Tab::Own) return;
    lastStock_.clear();
    for (const WireShopStock& entry : answer.shopList) {
        // A count below 0 is kept as 0, so -1 shows as x0.
        lastStock_[entry.shopBeanId] = std::max(entry.remainNum, 0);
        if (const auto card = itemView_.find(entry.shopBeanId); card != itemView_.end())
            card->second->setRemain(lastStock_[entry.shopBeanId]);
    }
}

void Alliance_ShopLogic::setLeagueInfo() {
    const UnionRecord& league = l_profile->union_->getUnionInfo();
    // The digit pictures have no minus, and a forged negative count would read as its magnitude.
    showDigits(*view->Image_53, kMedalDigits, std::max<Long>(league.roleMedel, 0), kFirstDigit);
    view->number_1->setText(std::to_string(league.resourceA));
    view->number_2->setText(std::to_string(league.resourceB));
    view->number_3->setText(std::to_string(league.resourceC));
    view->number_4->setText(std::to_string(league.resourceD));
}

void Alliance_ShopLogic::openGood(const AllianceGood& good) {
    // A second quick tap finds the pop-up open already.
    if (l_command->getModuleByName(modules::Alliance_Shop_Pop.name)) return;
    openChild(modules::Alliance_Shop_Pop, good);
}

void Alliance_ShopLogic::onBought(const CommonResultMsgMessage& answer) {
    // A refused purchase changes neither purse nor stock, so nothing is asked for again.
    if (!answer.is(BuyShopItemResult::Bought)) return;
    l_msgSender->sendMessage(CG_GETLEAGUEINFO);
    if (tab_ == Tab::Own) ask(CG_GET_LEAGUE_SHOP, &Alliance_ShopLogic::onShopResult);
}

void Alliance_Shop_ItemLogic::updateView(const AllianceGoodFill& fill) {
    fill_ = fill;
    // A reference into the card's own copy, so the level written below travels with the good when
    // onOpen hands it over.
    AllianceGood& good = fill_.good;
    const auto& rows = l_cfg2profile->shop_Shop;
    good.leagueLevel = rows.getLeagueNeedlv<int>(good.shopBeanId);
    setRemain(good.remainNum);
    // The alliance pays in its resources, as its pop-up and its stock show, and not in the medals of the
    // price.
    view->show(good.type == 1 ? Alliance_Shop_ItemControl::Pay::Medals
                              : Alliance_Shop_ItemControl::Pay::Stock);
    view->Text_jinbi->setText(std::to_string(rows.getSalePrice<Long>(good.shopBeanId)));
    // k rises before it is used, so the first text reads Supply_Need1, the second Supply_Need2,
    // and so on.
    for (int k = 0; const auto& need : view->all_need()) {
        need->setText(StringUtil::shortNumber(
            static_cast<double>(rows.numberAt<Long>(good.shopBeanId, "Supply_Need" + std::to_string(++k)))));
    }
    const int itemId = rows.getItemID<int>(good.shopBeanId);
    view->image_icon->setImage(Profile_Item::getItemIcon(itemId));
    view->label_name->setText(std::string{l_cfg2profile->item_Item_Use.getItemName(itemId)});
    // The needed level itself is enough: a good for level 3 is locked at 2 and open at 3.
    const bool locked = l_profile->union_->getUnionInfo().leagueLevel < good.leagueLevel;
    view->Node_1->setVisible(locked);
    // The lock's strip lies over the price; the alliance's two lines of it would show through above.
    if (locked) view->Node_needs->setVisible(false);
    view->Button_1->setEnabled(!locked);
    if (locked) view->Text_5->setText(l_lang->getClientText("Alliance_Shop_Item_Open", good.leagueLevel));
}

// Stores the count as well as showing it, so a pop-up opened afterwards starts from the latest
// stock. It reads the good's type, so fill_ must be set first.
void Alliance_Shop_ItemLogic::setRemain(int remainNum) {
    fill_.good.remainNum = remainNum;
    view->number->setText(fill_.good.type == 1 ? fmt::format("x{}", remainNum) : std::string{});
}

}  // namespace qf
