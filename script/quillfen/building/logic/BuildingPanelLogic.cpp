#include "script/quillfen/building/logic/BuildingPanelLogic.h"

#include "script/mvc/framework/Framework.h"
#include "script/quillfen/building/logic/BuildingItemLogic.h"
#include "script/quillfen/building/logic/BuildingTitle.h"
#include "script/quillfen/building/model/BuildingSite.h"

namespace qf {
namespace {

std::optional<Module<BuildingData>> infoPanelOf(BuildingType kind) {
    using enum BuildingType;
    switch (kind) {
        case Type1: return modules::FlagshipInfo;
        case Type2:
        case Type3:
        case Type4:
        case Type5: return modules::ResourcesInfo;
        case Type6: return modules::Defense_Info;
        case Type7:
        case Type8: return modules::ShipyardInfo;
        case Type9: return modules::RepairPlantInfo;
        case Type10: return modules::CovertInfo;
        case Type11: return modules::Ship_Drawing;
        case Type12: return modules::Building_Alliance;
        case Type13: return modules::Security;
        case Type14:
        case Type15:
        case Type16: return modules::BuildingTechInfo;
        case Type17: return modules::Fuel_Info;
    }
    return std::nullopt;
}

}  // namespace

void BuildingPanelLogic::setView() {
    l_framework->setPanelSize(*view);
    building_ = buildingDataOf(*argu);
    if (!building_) return;

    if (const auto info = infoPanelOf(BuildingType{building_->buildingId})) {
        buildingInfo_ = {*view->infoArea, *info};
    }
    if (BaseControl* info = buildingInfo_.control()) {
        l_framework->fitToHeight(*info, view->infoArea->size().height);
        hangInInfoArea(info->node());
    } else {
        showBlueprint();
    }
    view->buildingItem->logic->updateView(*building_);
}

void BuildingPanelLogic::updateView(const BuildingRecord& /*record*/) {
    if (!building_) return;
    buildingInfo_.updateView(*building_);
    showBuildingTitle(*view->title, *view->level, *building_);
}

void BuildingPanelLogic::openDetails() const {
    if (building_) view->buildingItem->logic->onInfobtn_3Click();
}

void BuildingPanelLogic::hangInInfoArea(Node& content) const {
    ScrollView& area = *view->infoArea;
    const Size size = content.size();
    area.setInnerSize(size);
    area.setTouchable(size.height > area.size().height);
    content.setPosition({0, area.innerSize().height - size.height});
}

/// What fills the info area of a kind that has no info panel.
void BuildingPanelLogic::showBlueprint() const {
    const Size area = view->infoArea->size();
    view->Panel_blueprint->setVisible(true);
    view->Panel_blueprint->setSize(area);
    hangInInfoArea(*view->Panel_blueprint);
    view->Node_drawing->setPosition(area.center());
    view->Image_drawing->setImage(buildingPicture(*building_));
}

}  // namespace qf
