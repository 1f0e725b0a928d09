#pragma once

#include <map>

#include "script/base/util/Number.h"
#include "script/component/TabStrip.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/ship/control/ShipyardInfoControl.h"
#include "script/quillfen/ship/model/YardList.h"
#include "script/stores/BuildingData.h"

namespace qf {

/// The info panel of a shipyard: a tab for each class that it builds, listing the player's designs and the
/// presets not owned yet, by template. Each stock message rebuilds the tab; the rows then follow one per
/// 1/30 s and expand their designs as they come.
class ShipyardInfoLogic final : public PartLogic<ShipyardInfoControl, BuildingData>, public ShipyardLists {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const BuildingData& building) override;

    void onTab2btn2Click() { select(light_, 0, ShipType::Type1); }
    void onTab2btn1Click() { select(light_, 1, ShipType::Type2); }
    void onTab1btn1Click() { select(heavy_, 0, ShipType::Type3); }
    void onTab1btn2Click() { select(heavy_, 1, ShipType::Type4); }

    /// A mission's go button turns to the frigates or the carriers, the second tab of each yard; the first
    /// tabs are where the yards open anyway.
    void showShipList(int shipType) override {
        if (shipType == toInt(ShipType::Type2)) onTab2btn1Click();
        if (shipType == toInt(ShipType::Type4)) onTab1btn2Click();
    }
    /// The class whose list is shown; none before the first.
    [[nodiscard]] std::optional<ShipType> shownType() const { return shipType_; }

private:
    void select(TabStrip& tabs, int tab, ShipType shipType);
    void rebuild();
    void addRow(const YardEntry& entry);

    std::optional<ShipType> shipType_;
    std::map<ShipType, std::vector<int>> presets_;
    TabStrip light_;
    TabStrip heavy_;
};

}  // namespace qf
