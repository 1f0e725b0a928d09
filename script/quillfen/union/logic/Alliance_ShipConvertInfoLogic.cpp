/*
 * Fills a list with one banner for each entry of kExchangeCategories and opens a category's units
 * when its banner is clicked. The logic of the banner itself is defined here too. addRow hands
 * each banner its category, which the banner keeps for the click.
 */
#include "script/quillfen/union/logic/Alliance_ShipConvertInfoLogic.h"

#include <fmt/format.h>

#include "platform/widget/ListView.h"
#include "script/base/language/Lang.h"
#include "script/component/StaggeredFill.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/union/logic/Alliance_ShipConvertInfo_ItemLogic.h"

namespace qf {

void Alliance_ShipConvertInfoLogic::setView() {
    view->listView_List->removeAllChildren();
    view->listView_List->setShowScrollBar(true);
}

void Alliance_ShipConvertInfoLogic::updateView() {
    fillStaggered(*view->listView_List, kExchangeCategories.size(),
                  {this, &Alliance_ShipConvertInfoLogic::addRow});
}

void Alliance_ShipConvertInfoLogic::addRow(std::size_t index) {
    addView<Alliance_ShipConvertInfo_ItemControl>(*view->listView_List, kExchangeCategories.at(index));
}

void Alliance_ShipConvertInfo_ItemLogic::updateView(const UnionShipType& category) {
    category_ = category;
    const std::string art = "image/panel/lianmengjianchuan_" + categoryArt(category);
    // The third image repeats the first; only the second differs.
    view->Button_2->setImages(art + "_1.png", art + "_2.png", art + "_1.png");
    view->Text_Name->setText(l_lang->getClientText(categoryTitle(category)));
}

void Alliance_ShipConvertInfo_ItemLogic::onButton_2Click() {
    // Passed as a number, which Alliance_ShipConvertLogic matches against kExchangeCategories; one
    // not listed there would leave its screen unfilled.
    l_command->createModule(modules::Alliance_ShipConvert, toInt(category_));
}

}  // namespace qf
