#pragma once

#include "script/quillfen/ship/control/ShipDrawing_Item2Control.h"
#include "script/stores/TemplateRecord.h"

namespace qf {

/// The actions of an unfolded design: build ships of one in service; edit a waiting one, or put it into
/// service. The screens that these open make their own checks.
class ShipDrawing_Item2Logic final : public PartLogic<ShipDrawing_Item2Control, TemplateRecord> {
public:
    void updateView(const TemplateRecord& design) override;

    void onButton_1Click();
    void onButton_2Click();
    void onButton_3Click();

private:
    TemplateRecord design_;
};

}  // namespace qf
