#pragma once

#include <optional>

#include "platform/armature/Armature.h"
#include "platform/widget/Image.h"
#include "script/framework/control/BaseLogic.h"
#include "script/quillfen/building/control/BuildingControl.h"
#include "script/stores/Profile_Building.h"

namespace qf {

/// One slot of the city: the building that stands on it with its name plate and animations, or an empty pad.
/// The origin of its node is the centre of the building's picture. All six slot layouts share this logic.
class BuildingLogic final : public PartLogic<BuildingControl> {
public:
    void setView() override;
    void addCallBack() override;
    void addSlot() override;

    [[nodiscard]] int slotId() const { return slotId_; }
    /// The building's name plate on screen; none on an empty pad.
    [[nodiscard]] std::optional<Rect> plateBounds() const;
    /// The building's picture with its plate, on screen, if it is the command centre.
    [[nodiscard]] std::optional<Rect> commandCentreBounds() const;

    /// Shows the building; a removed one empties the slot.
    void setBuildingData(const BuildingRecord& record);
    /// Shows the upgrade arrow, if the slot has one, when `building` could be raised now.
    void showArrowFor(const std::optional<BuildingData>& building);

private:
    void showBuilding(BuildingData data);
    void empty();
    void showVacancy(bool vacant);
    void checkCanUpdate() { showArrowFor(data_); }
    void updateQueue();

    void checkArmature();
    void addUpLvArmature();
    void addArmature();

    void onImage_3Click(Vec2 point);
    void doAction();

    int slotId_ = 0;
    std::optional<BuildingData> data_;
    Weak<Node> pictureLayout_;
    Weak<Image> picture_;
    Node* animations_ = nullptr;
    Weak<Armature> upgradeLight_;
    Weak<Armature> working_;
};

}  // namespace qf
