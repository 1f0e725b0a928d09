#include "script/quillfen/union/logic/Alliance_ShipConvertLogic.h"

#include <algorithm>

#include "platform/widget/ListView.h"
#include "script/base/language/Lang.h"
#include "script/base/util/PicturePath.h"
#include "script/component/Grid.h"
#include "script/component/ViewCopies.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/union/logic/Alliance_ShipConvert_ItemLogic.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/signal/Signal_Union.h"

namespace qf {
namespace {

constexpr std::size_t kColumns = 3;

std::optional<UnionShipType> categoryOf(int number) {
    for (const UnionShipType category : kExchangeCategories) {
        if (toInt(category) == number) return category;
    }
    return std::nullopt;
}

}  // namespace

void Alliance_ShipConvertLogic::setView() {
    view->listView_List->removeAllChildren();
    view->listView_List->setShowScrollBar(true);
}

void Alliance_ShipConvertLogic::addSlot() {
    // The store asks for the list too.
    redrawOn(&Alliance_ShipConvertLogic::addShips, CG_LEAGUESOLDIER_LIST, g_signal_Union_Ship_Bought);
    redrawOn(&Alliance_ShipConvertLogic::setLeaguePay, g_signal_Union_Info);
}

void Alliance_ShipConvertLogic::updateView(const int& category) {
    info_ = categoryOf(category);
    if (!info_) return;
    setLeaguePay();
    view->label_title->setText(l_lang->getClientText(categoryTitle(*info_)));
    view->Image_ditu->setImage("image/panel/lianmengjianchuan_" + categoryArt(*info_) + "_ditu.png");
    l_msgSender->sendMessage(CG_LEAGUESOLDIER_LIST, {.tableType = toInt(*info_)});
}

void Alliance_ShipConvertLogic::setLeaguePay() {
    view->Text_5->setText(std::to_string(std::max<Long>(l_profile->union_->getUnionInfo().leaguePay, 0)));
}

void Alliance_ShipConvertLogic::addShips() {
    if (!info_) return;
    ListView& list = *view->listView_List;
    const std::vector<ExchangeUnit> units = exchangeUnits(*info_);
    // The four stock lists that follow each alliance information leave the category's units as they were,
    // so a grid that has a cell for each takes the new records in place. Emptying and copying it anew left
    // all its nodes to be freed at the end of the frame, four times over, and the allocator's share of
    // that grew faster than the grid.
    std::vector<Node*> cells;
    for (const auto& row : list.items()) {
        for (const auto& cell : row->children())
            cells.push_back(cell.get());
    }
    if (cells.size() == units.size()) {
        for (std::size_t k = 0; k < units.size(); ++k)
            refill(*cells[k], units[k]);
    } else {
        list.removeAllChildren();
        // Only the first cell reads the layout; the others are copies of it.
        ViewCopies copies;
        for (const ExchangeUnit& unit : units) {
            Node& placed =
                addGridCell(list, kColumns, copies.make(Alliance_ShipConvert_ItemControl::kModule));
            adoptView<Alliance_ShipConvert_ItemControl>(placed, fillFor(unit));
        }
    }
    list.refreshView();
    list.scrollToTop();
}

ExchangeUnitFill Alliance_ShipConvertLogic::fillFor(const ExchangeUnit& unit) {
    return {.unit = unit, .onOpen = {this, &Alliance_ShipConvertLogic::openUnit}};
}

void Alliance_ShipConvertLogic::refill(Node& cell, const ExchangeUnit& unit) {
    if (auto* control = dynamic_cast<Alliance_ShipConvert_ItemControl*>(cell.controller()))
        control->logic->updateView(fillFor(unit));
}

void Alliance_ShipConvertLogic::openUnit(const ExchangeUnit& unit) {
    // A second quick tap finds the pop-up open already.
    if (l_command->getModuleByName(modules::Alliance_ShipConvert_Pop.name)) return;
    openChild(modules::Alliance_ShipConvert_Pop, unit);
}

void Alliance_ShipConvert_ItemLogic::updateView(const ExchangeUnitFill& fill) {
    fill_ = fill;
    const ExchangeUnit& unit = fill.unit;
    const std::string icon =
        unit.isHero ? std::string{l_cfg2profile->hero_Hero.getHeroIcon(unit.id)} : shipIcon(unit.id);
    view->Text_Name->setText(
        std::string{unit.isHero ? l_cfg2profile->hero_Hero.getHeroName(unit.id)
                                : l_cfg2profile->ship_Parts_Ship_Templet.getTemplateName(unit.id)});
    // A cell filled again may have shown a unit with an icon.
    view->Sprite_Icon->setImage(picturePath("image/ship/", icon));
    view->Image_5->setVisible(unit.Unlock);
    view->Text_number->setText(std::to_string(unit.num));
}

}  // namespace qf
