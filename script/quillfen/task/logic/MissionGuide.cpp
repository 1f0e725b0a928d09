// The go button of a mission's details: it takes the player to where the mission's goal is done.
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/army/Modules.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/building/model/BuildingGoTo.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/task/Modules.h"
#include "script/quillfen/task/logic/TaskLogic.h"
#include "script/quillfen/task/logic/Task_InfoLogic.h"
#include "script/quillfen/task/model/GuidePlaces.h"
#include "script/quillfen/tech/Modules.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/WorldMap.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/Profile_Union.h"

namespace qf {
namespace {

/// The four resource buildings, by the resource that a goal names from 1.
constexpr int kFirstMine = toInt(BuildingType::Mine1);
// The offset arithmetic in showTaskGuide_ResourceBuilding needs the four mine types to have
// consecutive values: resource 3 becomes kFirstMine + 2.
constexpr int kResourceCount = 4;
/// The shipyard's list opens once the panel has popped in.
constexpr double kLightYardDelay = 0.5;
constexpr double kHeavyYardDelay = 0.4;

// Takes a language key, not the text itself. It returns nothing, so a caller can toast and leave
// in one statement.
void toast(std::string_view key, SHOWTYPE style = SHOWTYPE::DOWN) {
    l_QvTipsLabel->alert(l_lang->getClientText(key), style);
}

// The null check comes before the dereference: lookups that find no building end here in a toast
// instead of a panel.
void openOrSay(const Shared<BuildingRecord>& building) {
    if (!building) return toast("Task_InfoLogic_BUILDING_IS_NULL");
    l_command->createModule(modules::BuildingPanel, *building);
}

void openFreeSlot(int buildingId) {
    const auto slot = freeSlotFor(buildingId);
    if (!slot) return toast("Task_InfoLogic_NO_FREE_PLACE");
    l_command->createModule(modules::BuildlistPanel, *slot);
}

// A goal that cannot be read as a whole number counts as 0. That is outside the resource range of
// 1 to 4, and for ships it selects the defense platforms.
int goalNumber(const MissionRecord& mission) {
    return toWholeNumber(mission.goal_param.value_or("")).value_or(0);
}

}  // namespace

// A mission without a finishType has no place to lead to, so the press goes to the timed action.
// Otherwise guide runs before close, because its helpers still read info_, and its answer decides
// whether the dialog goes away.
void Task_InfoLogic::showTaskGuide() {
    if (!info_) return;
    if (!info_->finishType) return action_.press();
    if (guide(*info_->finishType)) close();
}

// Several kinds share one destination, for example 5, 9 and 104 all lead to the home galaxy. The
// result speaks only of closing, not of success: a helper that could only toast still lets the
// details close.
bool Task_InfoLogic::guide(int finishType) {
    switch (finishType) {
        case 1: showTaskGuide_Building(); return true;
        case 2: showTaskGuide_Tech(); return true;
        case 3: showTaskGuide_ResourceBuilding(); return true;
        case 4: showTaskGuide_Ship(); return true;
        case 5:
        case 6:
        case 9:
        case 104:
        case 105:
        case 106: showTaskGuide_showGalaxy(); return true;
        case 7: toast("Task_InfoLogic_FINISHTYPE_7", SHOWTYPE::UP); return true;
        case 8:
        case 101:
        case 102:
        // Nothing opens for these kinds, so false keeps the details on screen. For 101 to 103 the
        // dialog hides its go button as well, see hasNoPlace.
        case 103: return false;
        case 10: showTaskGuide_MoreBuilding(); return true;
        case 11:
        case 108: showTab(TaskType::Time); return true;
        case 12:
        case 109: showTab(TaskType::Daily); return true;
        case 13: l_command->createModule(modules::Alliance_Nothing); return true;
        case 14:
        case 111: showUnion(true); return true;
        case 15:
        case 107: showTaskGuide_showFuel(); return true;
        case 16:
        case 112:
        case 113:
        case 114: showPVE(); return true;
        case 17: showTaskGuide_showMainHost(); return true;
        case 18: showTaskGuide_Army(); return true;
        // A kind without a case opens nothing, and the details just close.
        default: return true;
    }
}

void Task_InfoLogic::showTaskGuide_Building() {
    const int buildingId = goalNumber(*info_);
    // A goal_num of 1 or less, or none at all, sends the player to a free slot to build on. From 2
    // up, an existing building is opened instead, the one with the highest level.
    if (info_->goal_num.value_or(0) <= 1) return openFreeSlot(buildingId);
    const auto building = highestLevelBuilding(buildingId);
    if (!building) return toast("Task_InfoLogic_BUILDING_IS_NULL");
    openBuildingDetails(*building);
}

void Task_InfoLogic::showTaskGuide_Tech() {
    // Without a row of its own there is nowhere to go: the details only close.
    if (const auto tech = l_profile->tech->getTechData(goalNumber(*info_))) {
        l_command->createModule(modules::TechInfotPanel, *tech);
    }
}

void Task_InfoLogic::showTaskGuide_ResourceBuilding() {
    const int resource = goalNumber(*info_);
    // The check keeps the sum below within the four mines. Resource 2 opens the lowest mine of
    // type kFirstMine + 1, while 0 or 5 passes null on and ends in the toast.
    const bool named = resource >= 1 && resource <= kResourceCount;
    openOrSay(named ? lowestLevelBuilding(kFirstMine + resource - 1) : nullptr);
}

void Task_InfoLogic::showTaskGuide_Ship() {
    const int shipType = goalNumber(*info_);
    // Types 1 and 2 belong to the light yard, 3 and 4 to the heavy one. Any other number,
    // including the 0 of an unreadable goal, means the defense platforms.
    const bool light = shipType == 1 || shipType == 2;
    const bool heavy = shipType == 3 || shipType == 4;
    const BuildingType kind = light   ? BuildingType::LightShipyard
                              : heavy ? BuildingType::HeavyShipyard
                                      : BuildingType::DefensePlatforms;
    const auto yard = firstBuilding(toInt(kind));
    if (!yard) return toast("Task_InfoLogic_BUILDING_IS_NULL");
    // Types 2 and 4 go on to the yard's ship list, each with its own delay. Types 1 and 3 and the
    // platforms stop at the building panel.
    if (shipType == 2) return openShipyardList(*yard, shipType, kLightYardDelay);
    if (shipType == 4) return openShipyardList(*yard, shipType, kHeavyYardDelay);
    l_command->createModule(modules::BuildingPanel, *yard);
}

void Task_InfoLogic::showTaskGuide_showGalaxy() {
    // The mission details are not on the panel stack, so they survive this and info_ stays usable.
    // showTaskGuide closes them afterwards.
    l_framework->closeAllPanel();
    const int home = l_profile->city->getCityData().galaxyId;
    // When the map cannot show the galaxy itself, the home screen is taken down and the world is
    // created on that galaxy.
    if (WorldMap::showGalaxy(home)) return;
    l_command->destoryModule(modules::HomeMain);
    l_command->createModule(modules::World, home);
}

void Task_InfoLogic::showTaskGuide_MoreBuilding() {
    if (!info_->goal_param) return;
    // Only the first piece counts: a goal_param of "12|13" looks for building 12. The empty test
    // guards front(), which must not be called on an empty list.
    const auto pieces = StringUtil::split(*info_->goal_param, '|');
    const int buildingId = pieces.empty() ? 0 : toWholeNumber(pieces.front()).value_or(0);
    // With a goal_num of 3 and two such buildings, the player is sent to a free slot for the
    // third. Once three stand, the one with the lowest level is opened.
    if (l_profile->building->getBuildingCount(buildingId) < info_->goal_num.value_or(0)) {
        return openFreeSlot(buildingId);
    }
    openOrSay(lowestLevelBuilding(buildingId));
}

void Task_InfoLogic::showTaskGuide_showFuel() {
    const auto plant = highestLevelBuilding(toInt(BuildingType::FuelPlant));
    if (!plant) return toast("Task_InfoLogic_NEED_FUEL_BUILDING");
    l_command->createModule(modules::BuildingPanel, *plant);
}

void Task_InfoLogic::showTaskGuide_showMainHost() {
    openOrSay(highestLevelBuilding(toInt(BuildingType::CommandCenter)));
}

void Task_InfoLogic::showTaskGuide_Army() {
    l_framework->closeAllPanel();
    l_command->createModule(modules::Army);
}

void Task_InfoLogic::showPVE() {
    l_command->createModule(modules::Ship_Expedition, {.monstertype = Monstertype::CHAPTERID,
                                                       .galaxyId = l_profile->city->getCityData().galaxyId});
}

void Task_InfoLogic::showUnion(bool donate) {
    // Only a member who comes to donate gets the donation panel. Everyone else lands on
    // Alliance_Nothing, with a toast to explain why if donating was the goal.
    if (donate && l_profile->union_->isHaveLeague()) return l_command->createModule(modules::Alliance_Donate);
    l_command->createModule(modules::Alliance_Nothing);
    if (donate) toast("Task_InfoLogic_NO_MEMBER_OF_UNION");
}

void Task_InfoLogic::showTab(TaskType tab) {
    // The details outlive the panels, so the missions screen may be gone: then they only close.
    if (auto* missions = l_command->getLogic<TaskLogic>(modules::Task)) missions->updateTabPage(tab);
}

}  // namespace qf
