#pragma once

#include <optional>

#include "script/framework/command/Views.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/building/control/BuildingPanelControl.h"

namespace qf {

/// The screen of a standing building: its card, over an info panel that depends on its kind.
///
/// An info panel is a `Logic<XControl, BuildingData>` under one of the constants in Modules.h. Its updateView
/// runs once, after the pop-in, and it closes with this screen. The info area is 608 wide, with the margins
/// outside it, and from 390 to 830 high. Give the layout `size="608 416" fit="true"`: its first scroll view
/// or list is then fitted to the area, as in any panel. A layout with neither keeps its height, hangs from
/// the top of the area, and scrolls in it if it is too high.
class BuildingPanelLogic final : public Logic<BuildingPanelControl, BuildingRecord> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const BuildingRecord& record) override;
    void destoryModule() override { buildingInfo_.destoryModule(); }
    void onScreenResized() override;

    /// Does what the card's details button does, for a screen that leads the player there.
    void openDetails() const;

    /// The info panel's logic, for a screen that leads the player into it. Null if it is of another class.
    template <class InfoLogic>
    [[nodiscard]] InfoLogic* buildingInfo() const {
        const BaseControl* info = buildingInfo_.control();
        return info ? dynamic_cast<InfoLogic*>(&info->baseLogic()) : nullptr;
    }

private:
    void placeInfo();
    /// Shows the building anew once its level is no longer the one on show: a job that ends while the screen
    /// is open changes the title, the figures and what the card offers.
    void followLevel();
    void hangInInfoArea(Node& content) const;
    void showInfo(BaseControl& info);
    /// Fits the info panel to the info area's height, or shows the blueprint below it where there is room.
    void arrangeInfo(BaseControl& info) const;
    void showBlueprint(double height) const;

    /// Nothing when the sheets lack the building.
    std::optional<BuildingData> building_;
    SubView<BuildingData> buildingInfo_;
    /// The info panel's own height, before it was fitted to the area.
    double infoHeight_ = 0;
};

}  // namespace qf
