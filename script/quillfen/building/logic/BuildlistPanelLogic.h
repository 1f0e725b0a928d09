#pragma once

#include "script/quillfen/building/Modules.h"
#include "script/quillfen/building/control/BuildlistPanelControl.h"

namespace qf {

/// The build list: a card for each kind that may stand on an empty slot. It is listed once, on opening.
class BuildlistPanelLogic final : public Logic<BuildlistPanelControl, int> {
public:
    void setView() override;
    void updateView(const int& indexId) override;
    /// The cards go at once, so that none of them acts while the panel shrinks away.
    void destoryModule() override { view->buildList->removeAllChildren(); }

private:
    void addCard(const BuildingData& building);
};

}  // namespace qf
