/*
 * Shows one standing building from a snapshot of its data that setView takes and stores in
 * building_. setView also chooses what fills the info area, an info panel for the kind or else a
 * blueprint, and passes the snapshot to the card; updateView then fills the info panel and the
 * title. When the build state signal reports another level, followLevel takes a new snapshot and
 * goes through the same steps again. Without a snapshot the methods here return early, so the
 * helpers below them may dereference building_ unchecked.
 */
#include "script/quillfen/building/logic/BuildingPanelLogic.h"

#include <algorithm>

#include "script/framework/Framework.h"
#include "script/quillfen/building/logic/BuildingItemLogic.h"
#include "script/quillfen/building/logic/BuildingTitle.h"
#include "script/quillfen/building/model/BuildingSite.h"
#include "script/stores/Profile.h"
#include "script/stores/signal/Signal_Main.h"

namespace qf {
namespace {

constexpr double kGap = 8;
constexpr double kLeastBlueprintHeight = 128;
constexpr double kFullBlueprintHeight = 384;
constexpr double kLargestBlueprintScale = 1.4;

// A kind without a case, or a number outside the enum, leaves the switch and gives nullopt, which
// placeInfo turns into a blueprint over the whole area.
std::optional<Part<BuildingData>> infoPanelOf(BuildingType kind) {
    using enum BuildingType;
    switch (kind) {
        case CommandCenter: return modules::FlagshipInfo;
        case Mine1:
        case Mine2:
        case Mine3:
        case Mine4: return modules::ResourcesInfo;
        case DefensePlatforms: return modules::Defense_Info;
        case LightShipyard:
        case HeavyShipyard: return modules::ShipyardInfo;
        case RepairDock: return modules::RepairPlantInfo;
        case CovertStore: return modules::CovertInfo;
        case ShipDesign: return modules::Ship_Drawing;
        case Embassy: return modules::Building_Alliance;
        case Radar: return modules::Security;
        case Lab1:
        case Lab2:
        case Lab3: return modules::BuildingTechInfo;
        case FuelPlant: return modules::Fuel_Info;
    }
    return std::nullopt;
}

/// Whether the kind's info panel is a few figures, which have no use for more room.
bool hasShortInfo(BuildingType kind) {
    using enum BuildingType;
    // The mines are tested as a range, so a kind numbered between Mine1 and Mine4 would count as
    // one of them.
    return (kind >= Mine1 && kind <= Mine4) || kind == CovertStore || kind == FuelPlant;
}

}  // namespace

void BuildingPanelLogic::setView() {
    // The panel gets its size before placeInfo measures the info area.
    l_framework->setPanelSize(*view);
    building_ = buildingDataOf(argu());
    if (!building_) return;
    placeInfo();
    view->buildingItem->logic->updateView(*building_);
}

void BuildingPanelLogic::addSlot() {
    redrawOn(&BuildingPanelLogic::followLevel, g_siganl_Update_Build_State);
}

// The record is ignored: title and figures both come from the snapshot, so they show the same
// level.
void BuildingPanelLogic::updateView(const BuildingRecord& /*record*/) {
    if (!building_) return;
    buildingInfo_.updateView(*building_);
    showBuildingTitle(*view->title, *view->level, *building_);
}

void BuildingPanelLogic::placeInfo() {
    if (const auto info = infoPanelOf(BuildingType{building_->buildingId})) {
        buildingInfo_ = {*view->infoArea, *info};
    }
    if (BaseControl* info = buildingInfo_.control()) {
        showInfo(*info);
    } else {
        showBlueprint(view->infoArea->size().height);
    }
}

void BuildingPanelLogic::followLevel() {
    if (!building_) return;
    // The building is found again by its slot among those of its kind. A building that is gone,
    // removed or still at the level on show changes nothing.
    const Records<BuildingRecord> kind = l_profile->building->getBuildingByID(building_->buildingId);
    const auto standing = std::ranges::find_if(
        kind, [this](const auto& record) { return record->indexId == building_->indexId; });
    if (standing == kind.end() || (*standing)->level == building_->level || (*standing)->removed()) return;
    auto fresh = buildingDataOf(**standing);
    if (!fresh) return;

    // The snapshot is replaced only after the new data was found, so a failed lookup leaves the
    // old view whole.
    building_ = std::move(fresh);
    // The old panel is shut down and its node removed before placeInfo overwrites buildingInfo_,
    // through which it is reached.
    if (BaseControl* old = buildingInfo_.control()) {
        buildingInfo_.destoryModule();
        old->node().remove();
    }
    view->Panel_blueprint->setVisible(false);
    placeInfo();
    view->buildingItem->logic->updateView(*building_);
    // The new info panel is still empty here; this call fills it and rewrites the title.
    updateView(argu());
}

void BuildingPanelLogic::openDetails() const {
    if (building_) view->buildingItem->logic->onInfobtn_3Click();
}

void BuildingPanelLogic::showInfo(BaseControl& info) {
    // Measured before arrangeInfo can stretch the panel. onScreenResized relies on this figure, as
    // the node's current height may be a fitted one.
    infoHeight_ = info.node().size().height;
    arrangeInfo(info);
}

void BuildingPanelLogic::arrangeInfo(BaseControl& info) const {
    const double room = view->infoArea->size().height;
    // In an area 608 high, a short panel of 200 leaves 608 - 200 - 8 = 400, enough for a
    // blueprint. In one 390 high, a panel of 260 leaves 122, less than 128, so the panel is fitted
    // to all 390 instead.
    const double spare = room - infoHeight_ - kGap;
    if (hasShortInfo(BuildingType{building_->buildingId}) && spare >= kLeastBlueprintHeight) {
        // Back to its own height, should a shorter area have stretched it.
        l_framework->fitToHeight(info, infoHeight_);
        showBlueprint(spare);
    } else {
        view->Panel_blueprint->setVisible(false);
        l_framework->fitToHeight(info, room);
    }
    // Comes last because showBlueprint sets the inner size to the area's own, and the panel has to
    // be placed by its own size.
    hangInInfoArea(info.node());
}

void BuildingPanelLogic::onScreenResized() {
    if (!building_) return;
    if (BaseControl* info = buildingInfo_.control()) {
        arrangeInfo(*info);
    } else {
        showBlueprint(view->infoArea->size().height);
    }
}

void BuildingPanelLogic::hangInInfoArea(Node& content) const {
    ScrollView& area = *view->infoArea;
    const Size size = content.size();
    area.setInnerSize(size);
    area.setTouchable(size.height > area.size().height);
    // Positions count from the bottom, so the top edge is reached by subtraction: with an inner
    // height of 600, content 200 high goes to y = 400.
    content.setPosition({0, area.innerSize().height - size.height});
}

/// Fills the foot of the info area, where no info panel needs it.
void BuildingPanelLogic::showBlueprint(double height) const {
    const Size area{view->infoArea->size().width, height};
    view->infoArea->setInnerSize(view->infoArea->size());
    view->Panel_blueprint->setVisible(true);
    view->Panel_blueprint->setSize(area);
    view->Panel_blueprint->setPosition({});
    // A height of 384 gives scale 1 and 128 gives a third. From about 538 upwards the scale stays
    // at 1.4.
    view->Node_drawing->setScale(std::min(height / kFullBlueprintHeight, kLargestBlueprintScale));
    view->Node_drawing->setPosition(area.center());
    view->Image_drawing->setImage(buildingPicture(*building_));
}

}  // namespace qf
