#pragma once

#include "script/quillfen/army/control/Army_pageShipControl.h"
#include "script/stores/TemplateRecord.h"

namespace qf {

/// A design's card in the ship picker's strip: its hull's picture. It takes no taps.
class Army_pageShipLogic final : public PartLogic<Army_pageShipControl, Shared<TemplateRecord>> {
public:
    void setView() override;
    void updateView(const Shared<TemplateRecord>& design) override;
};

}  // namespace qf
