#pragma once

#include "script/quillfen/ship/control/ShipDrawing_ItemControl.h"
#include "script/stores/TemplateRecord.h"

namespace qf {

/// A row of the design bureau: a design, or without one the row that draws a new design of the class.
struct OfficeRow {
    Shared<TemplateRecord> design;
    ShipType shipType{};
};

/// A tap unfolds the design's actions below it, and folds them again.
class ShipDrawing_ItemLogic final : public PartLogic<ShipDrawing_ItemControl, OfficeRow> {
public:
    void updateView(const OfficeRow& row) override;

    void onImage_7Click();

private:
    void unfold();
    void fold();
    void placeCardAbove(double bottom);

    OfficeRow row_;
    Weak<Node> strip_;
};

}  // namespace qf
