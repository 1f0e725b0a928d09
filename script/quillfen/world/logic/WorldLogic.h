#pragma once

#include <optional>

#include "script/quillfen/world/control/WorldControl.h"
#include "script/quillfen/world/model/Marches.h"

namespace qf {

/// The world screen: the map between the home bars, and the buttons around it. Its argument is a galaxy id.
class WorldLogic final : public Logic<WorldControl, std::optional<int>> {
public:
    void setView() override;
    void addSlot() override;
    void removeSlot() override;
    void updateView(const std::optional<int>& galaxyId) override;
    void onScreenResized() override;

    /// Builds a new map, centred on the galaxy or on its slot `z`. An unknown galaxy changes nothing.
    void showGalaxy(int galaxyId, std::optional<int> z = {});

    void onFavoriteBtnClick();
    void onBountyClick();
    void onButton_3Click();
    void onExportClick();
    void onExport_CopyClick();
    void onPve_battleClick();

private:
    OtherBattleInfoList otherBattleInfoList_;
};

}  // namespace qf
