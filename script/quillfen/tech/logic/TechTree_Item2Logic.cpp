#include "script/quillfen/tech/logic/TechTree_Item2Logic.h"

#include "script/framework/command/Command.h"
#include "script/quillfen/tech/Modules.h"
#include "script/quillfen/tech/model/TechLook.h"

namespace qf {

void TechTree_Item2Logic::updateView(const TechRequirement& requirement) {
    requirement_ = requirement;
    showTechPicture(*view->TechTree_Icon, requirement.tech);
    view->Text_Name->setText(requirement.Need_Tec_Name);
}

void TechTree_Item2Logic::onButton_1Click() const {
    // The details hold this node, and a dialog may have opened and closed over them since: opening them anew
    // would then only show the old ones again.
    const TechData tech = requirement_.tech;
    l_command->reopenModule(modules::TechInfotPanel, tech);
}

}  // namespace qf
