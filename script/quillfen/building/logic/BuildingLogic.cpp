/*
 * Shows one slot of the city and opens the right panel when it is tapped. setBuildingData takes a
 * record and either empties the slot or draws the building, while the signals refresh only the
 * arrow and the animations. Whether data_ holds a value decides between building and empty pad
 * throughout. The picture and the animations are held by weak handles, which are tested before use
 * because their nodes come and go with the building.
 */
#include "script/quillfen/building/logic/BuildingLogic.h"

#include <fmt/core.h>

#include "platform/widget/LayoutLoader.h"
#include "platform/widget/Text.h"
#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/base/util/StringUtil.h"
#include "script/component/Movements.h"
#include "script/framework/Tap.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/building/model/BuildingSite.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/signal/Signal_Main.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {
namespace {

constexpr std::string_view kSlotPrefix = "building";
constexpr int kUnderOwnWidgets = -1;

/// Squared distances from the slot's origin within which a tap counts.
constexpr double kTapReach = 5000;
// Both limits are compared with x * x + y * y, so they stand for radii of about 71 and exactly
// 100. A tap at (60, 40) gives 5200: too far for an ordinary building, near enough for the command
// centre.
constexpr double kCommandCentreTapReach = 10000;
constexpr double kFlashSeconds = 0.1;

constexpr std::string_view kUpgradeLight = "jianzhuguangzhao-texiao";
using movement::kAppear;
using movement::kLoop;
constexpr std::string_view kDisappear = "xiaoshi";

/// A sheet marks "no working animation" with a name no longer than this.
constexpr std::size_t kLongestBlankEffectName = 5;

bool isCommandCentre(const BuildingData& building) {
    return BuildingType{building.buildingId} == BuildingType::CommandCenter;
}

// Several kinds may share a queue, and then they all look busy together: one research job sets all
// three labs working.
std::optional<QueueType> productionQueueOf(BuildingType kind) {
    using enum BuildingType;
    switch (kind) {
        case DefensePlatforms: return QueueType::Defense_platform;
        case LightShipyard:
        case ShipDesign: return QueueType::Light_Ship;
        case HeavyShipyard: return QueueType::Heavy_ship;
        case RepairDock: return QueueType::Ship_Repair;
        case Lab1:
        case Lab2:
        case Lab3: return QueueType::Science;
        case FuelPlant: return QueueType::Fuel_production;
        default: return std::nullopt;
    }
}

/// A building without a queue works all the time.
bool isWorking(const BuildingData& building) {
    const auto queue = productionQueueOf(BuildingType{building.buildingId});
    return !queue || !l_profile->queue->getQueueIsFree(*queue);
}

/// Reads "x_y"; anything shorter is the origin.
Vec2 effectPoint(std::string_view text) {
    // "120_-40" gives (120, -40), and a part that is not a number counts as 0.
    const auto parts = StringUtil::split(text, '_');
    if (parts.size() < 2) return {};
    return {toNumber(parts[0]).value_or(0), toNumber(parts[1]).value_or(0)};
}

}  // namespace

void BuildingLogic::setView() {
    // Lets a touch on the tap area travel on to the nodes beneath it as well.
    view->Image_3->setSwallowsTouches(false);
    if (const std::string_view name = node().name(); name.starts_with(kSlotPrefix)) {
        // The number after the prefix is the slot, so "building12" is slot 12. It has to be read
        // here, as showBuilding later gives the node another name.
        slotId_ = toWholeNumber(name.substr(kSlotPrefix.size())).value_or(0);
    }
    // The animations get a node of their own, so that clearing them all leaves the slot's widgets
    // and picture alone.
    animations_ = &node().add();
}

void BuildingLogic::addCallBack() {
    bindTapPoint(*view->Image_3, {this, &BuildingLogic::onImage_3Click});
}

void BuildingLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_siganl_Update_Build_State, &BuildingLogic::checkCanUpdate);
    l_framework->addSlot2Signal(this, g_signal_UPDATE_QUEUE, &BuildingLogic::updateQueue);
}

void BuildingLogic::setBuildingData(const BuildingRecord& record) {
    if (record.removed()) return empty();

    auto data = buildingDataOf(record);
    // Without data from the sheets the slot stays as it was.
    if (!data) return;
    showBuilding(std::move(*data));
    // The guide hears of a building only at rest, not while it is rising or being demolished.
    if (record.state == BuildingState::Idle) {
        l_guideModel->trigger(GuideCondition::BUILDING_COMPLETE,
                              GuideBuilding{record.buildingId, record.level});
    }
}

void BuildingLogic::showBuilding(BuildingData data) {
    // The layout depends on the kind alone, so a new level keeps it and only changes picture and
    // texts below. An emptied slot has no data_ and always loads a new one.
    if (!data_ || data_->buildingId != data.buildingId) {
        if (pictureLayout_) pictureLayout_->remove();
        auto layout = l_layouts->instantiate(fmt::format("image/BuildingImage{}.csb", data.buildingId));
        layout->setZOrder(kUnderOwnWidgets);
        pictureLayout_ = &node().addChild(std::move(layout));
    }
    data_ = std::move(data);
    showVacancy(false);

    picture_ = pictureLayout_->find<Image>("Image_1");
    if (picture_) picture_->setImage(picturePath("image/building/", data_->Building_Mod, ""));
    if (auto* name = pictureLayout_->find<Text>("name")) name->setText(data_->Building_Name);
    if (auto* level = pictureLayout_->find<Text>("lv")) level->setText(std::to_string(data_->level));
    node().setName(fmt::format("viewItem{}", data_->buildingId));
    checkArmature();
    checkCanUpdate();
}

std::optional<Rect> BuildingLogic::plateBounds() const {
    if (!data_ || !pictureLayout_) return std::nullopt;
    const Node* plate = pictureLayout_->find("plate");
    if (!plate) return std::nullopt;
    return plate->sceneBounds();
}

std::optional<Rect> BuildingLogic::commandCentreBounds() const {
    if (!data_ || !isCommandCentre(*data_) || !picture_) return std::nullopt;
    return picture_->sceneBounds().united(plateBounds().value_or(Rect{}));
}

void BuildingLogic::empty() {
    // Known by its slot again, as before anything stood on it.
    node().setName(fmt::format("{}{}", kSlotPrefix, slotId_));
    // Cleared before anything else can ask, since taps, signals and bounds all go by data_.
    data_.reset();
    if (pictureLayout_) pictureLayout_->remove();
    animations_->removeAllChildren();
    showVacancy(true);
}

/// Whatever the layout has inside the tap area marks the slot as free.
void BuildingLogic::showVacancy(bool vacant) {
    for (const auto& sign : view->Image_3->children()) {
        sign->setVisible(vacant);
    }
}

void BuildingLogic::showArrowFor(const std::optional<BuildingData>& building) {
    Node* arrow = pictureLayout_ ? pictureLayout_->find("upgrade") : nullptr;
    if (!arrow) return;
    // The arrow needs both a free build queue and a building that can be raised; with no building
    // it is hidden.
    arrow->setVisible(building && l_profile->queue->getQueueIsFree(QueueType::Build) &&
                      l_profile->building->canLeveUp(*building));
}

void BuildingLogic::updateQueue() {
    if (!data_) return;
    checkArmature();
    checkCanUpdate();
}

// Brings the animations in line with data_, which must hold a value. The upgrade light is settled
// first and the working animation second, and that order matters for the clearing below.
void BuildingLogic::checkArmature() {
    if (data_->state == BuildingState::Rising) {
        if (!upgradeLight_ && !isCommandCentre(*data_)) addUpLvArmature();
    } else if (upgradeLight_) {
        // Only starts the fade-out; the light removes itself when that movement completes.
        upgradeLight_->play(kDisappear, Repeat::Once);
    } else {
        // This also takes away a working animation, possibly that of an earlier building, and the
        // second half puts one back if it is due.
        animations_->removeAllChildren();
    }

    // A name of five characters still counts as blank; six is the shortest that is played.
    if (data_->Building_special.size() <= kLongestBlankEffectName) return;
    if (isWorking(*data_)) {
        if (!working_) addArmature();
    } else if (working_) {
        working_->remove();
    }
}

void BuildingLogic::addUpLvArmature() {
    auto& light = animations_->add<Armature>(effectStem(kUpgradeLight));
    light.setName("Armature_UPLV");
    // The light runs through its movements by itself: appearing leads to the loop, and the loop
    // lasts until checkArmature plays the disappearing one, whose end removes the node.
    light.onCompleted({this, [&light](std::string_view movement) {
                           if (movement == kAppear) light.play(kLoop);
                           if (movement == kDisappear) light.remove();
                       }});
    light.play(kAppear, Repeat::Once);
    upgradeLight_ = &light;
}

void BuildingLogic::addArmature() {
    auto& animation = animations_->add<Armature>(effectStem(data_->Building_special));
    animation.setName("Armature_1");
    animation.setPosition(effectPoint(data_->Building_Special_point));
    animation.playIndex(0);
    working_ = &animation;
}

void BuildingLogic::onImage_3Click(Vec2 point) {
    // The slot's origin is the centre of the picture, so the tap's local coordinates are its
    // distance from that centre.
    const auto [x, y] = node().pointFromScene(point);
    const double reach = data_ && isCommandCentre(*data_) ? kCommandCentreTapReach : kTapReach;
    if (x * x + y * y >= reach) return;
    // An empty pad has no picture to flash, so its panel opens at once.
    if (!picture_) return doAction();
    // Fades to half and back, 0.1 seconds each way, and acts only then: the panel opens about 0.2
    // seconds after the tap, with the data held at that moment.
    picture_->run(act::sequence(act::fadeTo(kFlashSeconds, Node::kOpaque / 2), act::fadeIn(kFlashSeconds),
                                act::call([this] { doAction(); })));
}

void BuildingLogic::doAction() {
    if (!data_) {
        // On an empty pad the slot's id is all there is to pass on, and the build list needs it to
        // know where to build.
        l_command->createModule(modules::BuildlistPanel, slotId_);
        return;
    }
    l_command->createModule(modules::BuildingPanel, {.indexId = data_->indexId,
                                                     .buildingId = data_->buildingId,
                                                     .level = data_->level,
                                                     .state = data_->state});
}

}  // namespace qf
