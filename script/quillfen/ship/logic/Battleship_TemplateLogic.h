#pragma once

#include "script/quillfen/ship/control/Battleship_TemplateControl.h"
#include "script/quillfen/ship/model/YardList.h"

namespace qf {

/// A design in a shipyard's list: name, hull, power, ships owned, lock and what its weapons counter. A tap
/// opens its production, a locked one too.
class Battleship_TemplateLogic final : public PartLogic<Battleship_TemplateControl, YardEntry> {
public:
    void updateView(const YardEntry& entry) override;

    void onButton_1Click();

private:
    YardDesign design_;
};

}  // namespace qf
