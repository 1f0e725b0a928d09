/*
 * Draws one part of a design according to whether its technology is researched, and opens the
 * panel for that technology. updateView keeps part.Tec_Need in techNeeded_, which onButton_12Click
 * reads later.
 */
#include "script/quillfen/ship/logic/Ship_Production_PartLogic.h"

#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/component/SystemConfig.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/tech/Modules.h"
#include "script/stores/LevelKey.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Tech.h"

namespace qf {
void Ship_Production_PartLogic::updateView(const ShipPart& part) {
    techNeeded_ = part.Tec_Need;
    view->Image_93->setImage(picturePath("image/ship/", part.Parts_Icon));
    view->partname->setText(part.Ship_Parts_Name);

    const bool researched = l_profile->tech->hasTech(part.Tec_Need);
    const Color colour = researched ? SystemConfig::GREEN_COLOR3B : SystemConfig::RED_COLOR3B;
    view->partname->setColor(colour);
    view->number_1->setColor(colour);
    view->number_1->setVisible(researched);
    view->number_1->setText("x" + numberText(part.num));
    view->Button_12->setVisible(!researched);
}

void Ship_Production_PartLogic::onButton_12Click() {
    // Tec_Need is a combined key: hasTech takes it whole, but getTechData wants just the id, so it
    // is split first. Without data for that id no panel opens.
    const int techId = LevelKey::split(techNeeded_).id;
    if (auto tech = l_profile->tech->getTechData(techId))
        l_command->createModule(modules::TechInfotPanel, *tech);
}

}  // namespace qf
