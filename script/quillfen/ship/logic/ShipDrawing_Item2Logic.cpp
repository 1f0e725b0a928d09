/*
 * Shows the buttons that fit the design's state and opens the matching screen with the kept copy.
 */
#include "script/quillfen/ship/logic/ShipDrawing_Item2Logic.h"

#include "script/framework/command/Command.h"
#include "script/quillfen/ship/Modules.h"

namespace qf {

void ShipDrawing_Item2Logic::updateView(const TemplateRecord& design) {
    design_ = design;
    const bool active = design_.isActive == 1;
    view->Button_1->setVisible(active);
    view->Button_2->setVisible(!active);
    view->Button_3->setVisible(!active);
}

void ShipDrawing_Item2Logic::onButton_1Click() {
    YardDesign design;
    // Only the TemplateRecord part is copied; whatever YardDesign adds keeps its initial value.
    static_cast<TemplateRecord&>(design) = design_;
    l_command->createModule(modules::Ship_Production, design);
}

void ShipDrawing_Item2Logic::onButton_2Click() {
    // The cast hands over the type that DrawingLogic takes.
    l_command->createModule(modules::Drawing, static_cast<const WireSoldierTemplate&>(design_));
}

void ShipDrawing_Item2Logic::onButton_3Click() {
    openChild(modules::ShipTemplate_Pop, design_);
}

}  // namespace qf
