#pragma once

#include "script/base/enum/Enum_Build.h"
#include "script/component/CountSlider.h"
#include "script/quillfen/defense/control/Defense_BuildingControl.h"
#include "script/quillfen/defense/model/DefenseTemplate.h"

namespace qf {

/// The sheet over the bottom bar in which the player orders defenses of one template, or sees the research
/// that it still needs. It is no panel: it closes with the building panel under it.
class Defense_BuildingLogic final : public Logic<Defense_BuildingControl, DefenseTemplate> {
public:
    void setView() override;
    void updateView(const DefenseTemplate& defense) override;

    void onButton_ShipClick();
    void onButton_NowShipClick();

    /// The chosen count.

private:
    void showCombatValues();
    void showResearch();
    void setNum(Long count);

    /// Whether the chosen count fits the capacity. If not, tells the player.
    bool refuses(WorkMode mode, Long gold = 0) const;
    void onInstantAnswer(bool confirmed);
    void order(WorkMode mode);

    DefenseTemplate defense_;
    Long capacity_ = 0;
    CountSlider count_;
};

}  // namespace qf
