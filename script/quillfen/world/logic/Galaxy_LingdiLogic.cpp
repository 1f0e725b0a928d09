/*
 * Fills the badge of one territory and keeps the territory, so that a click can open the
 * alliance's panel for it.
 */
#include "script/quillfen/world/logic/Galaxy_LingdiLogic.h"

#include "script/framework/command/Command.h"
#include "script/quillfen/union/model/Emblem.h"

namespace qf {

void Galaxy_LingdiLogic::updateView(const TerritoryArgs& territory) {
    territory_ = territory;
    const bool wild = territory.belong == Galaxy_Type_Enum::WILD;
    // Wild territory has no emblem to look up; it gets the blank one, greyed.
    const std::string emblem = wild ? "" : emblemPath(territory.img);
    view->Image_1->setImage(emblem.empty() ? kBlankEmblem : emblem);
    view->Image_1->setGray(wild);
    view->Image_1->setVisible(true);
    view->Image_2->setVisible(!wild);
    view->Text_1->setText(territory.leagueShort);
}

void Galaxy_LingdiLogic::onButton_1Click() {
    // Does nothing until updateView has run once.
    if (territory_) l_command->createModule(modules::Alliance_GalaxyInfo_Pop, *territory_);
}

}  // namespace qf
