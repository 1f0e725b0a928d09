/*
 * Both answers close this question first and then the star panels, and a yes goes on to open the
 * fleet choice with the galaxy id of the player's city.
 */
#include "script/quillfen/union/logic/FocusLogic.h"

#include "script/framework/command/Command.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/world/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_City.h"

namespace qf {
namespace {

void closeStarPanels() {
    for (const auto panel : {modules::Alliance_Mine, modules::PlanetInfo, modules::Player_Mine}) {
        // Any of the three may not be open, so each is looked up before it is destroyed.
        if (l_command->getModuleByName(panel)) l_command->destoryModule(panel);
    }
}

}  // namespace

void FocusLogic::onButton_CloseClick() {
    close();
    closeStarPanels();
}

void FocusLogic::onButton_querenClick() {
    close();
    closeStarPanels();
    // CHAPTERID is what makes the fleet list treat this as a start from home and show only each
    // fleet's load.
    l_command->createModule(
        modules::Focus2_Ship_Expedition,
        {.monstertype = Monstertype::CHAPTERID, .galaxyId = l_profile->city->getCityData().galaxyId});
}

}  // namespace qf
