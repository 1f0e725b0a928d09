#pragma once

#include "script/quillfen/ship/control/ShipTemplate_ItemControl.h"
#include "script/stores/TemplateRecord.h"

namespace qf {

/// A design in service on a page of the replacement's carousel.
class ShipTemplate_ItemLogic final : public PartLogic<ShipTemplate_ItemControl, Shared<TemplateRecord>> {
public:
    void updateView(const Shared<TemplateRecord>& design) override;
};

}  // namespace qf
