/*
 * Fills a shipyard's panel with the designs of one ship class. Choosing a tab sets shipType_ and
 * calls rebuild, which merges the player's designs with the class's presets and adds the rows bit
 * by bit; stock messages call the same rebuild for the class last chosen.
 */
#include "script/quillfen/ship/logic/ShipyardInfoLogic.h"

#include "script/component/StaggeredFill.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/Ship.h"
#include "script/quillfen/ship/logic/Battleship_TemplateLogic.h"
#include "script/quillfen/ship/logic/Battleship_Template_NullLogic.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/signal/Signal_Ship.h"

namespace qf {

void ShipyardInfoLogic::setView() {
    // The order here is that of the tab numbers passed to select: tab2btn2 is tab 0 of the light
    // yard, and tab1btn1 is tab 0 of the heavy one.
    light_.bind({view->tab2btn2, view->tab2btn1});
    heavy_.bind({view->tab1btn1, view->tab1btn2});
}

void ShipyardInfoLogic::addSlot() {
    // A login or an order brings several of these at once; the list is built once a frame at most.
    redrawOn(&ShipyardInfoLogic::rebuild, CG_GET_SOLDIER_LIST, g_signal_Ship_Stock);
}

void ShipyardInfoLogic::updateView(const BuildingData& building) {
    const auto type = BuildingType{building.buildingId};
    view->tab_2->setVisible(type == BuildingType::LightShipyard);
    view->tab_1->setVisible(type == BuildingType::HeavyShipyard);
    if (type == BuildingType::LightShipyard) onTab2btn2Click();
    if (type == BuildingType::HeavyShipyard) onTab1btn1Click();
}

void ShipyardInfoLogic::select(TabStrip& tabs, int tab, ShipType shipType) {
    tabs.select(tab);
    shipType_ = shipType;
    rebuild();
}

void ShipyardInfoLogic::rebuild() {
    // A stock message can arrive before a class is chosen.
    if (!shipType_) return;
    view->list->removeAllChildren();
    // Presets are worked out once per class and kept, while the player's designs are read again on
    // each rebuild.
    auto presets = presets_.find(*shipType_);
    if (presets == presets_.end()) presets = presets_.emplace(*shipType_, presetRows(*shipType_)).first;
    l_profile->ship->askForTemplateList(*shipType_);
    std::vector<YardEntry> entries =
        yardEntries(*shipType_, l_profile->ship->getTemplateList(*shipType_), presets->second);
    fillStaggered(*view->list, std::move(entries), {this, &ShipyardInfoLogic::addRow});
}

void ShipyardInfoLogic::addRow(const YardEntry& entry) {
    Node* row = nullptr;
    // An own record with id 0 gets the Null row; a preset not owned yet has no own record and
    // takes the ordinary one.
    if (entry.own && entry.own->id == 0) {
        row =
            &addHostedView<Battleship_Template_NullControl>(*view->list, moduleName(), entry.shipType).node();
    } else {
        row = &addHostedView<Battleship_TemplateControl>(*view->list, moduleName(), entry).node();
    }
    l_guideModel->announceRow(*row, entry.templateId);
}

}  // namespace qf
