/*
 * Turns rows of the tutorial's sheets into groups and steps, and decides whether a report from the
 * game meets a cue. A cue matches when its condition is the reported one and checkCondition()
 * accepts the detail, which is compared as a screen, a building or a value, or not at all. Groups
 * and steps are built anew from the sheets on each call, and nothing is kept here.
 */
#include "script/quillfen/guide/model/GuideScript.h"

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

// GuideLogic does not record groups from this priority up as finished, so they can run again.
constexpr int kLowestRepeatingPriority = 1000;

/// The sheets write "0" for nothing.
std::string_view unlessZero(std::string_view cell) {
    return cell == "0" ? std::string_view{} : cell;
}

bool isScreen(const GuideReport::Param& reported, std::string_view panelId) {
    const auto* name = std::get_if<std::string>(&reported);
    // An empty name matches nothing, even where the sheet gives an empty module name for the
    // panel.
    return name && !name->empty() && *name == l_cfg2profile->guide_panel.getModuleName(panelId);
}

bool isBuilding(const GuideReport::Param& reported, std::string_view idAndLevel) {
    const auto* building = std::get_if<GuideBuilding>(&reported);
    const auto parts = StringUtil::split(idAndLevel, '_');
    // The cell "12_3" is met by building 12 at level 3 exactly, and not by level 4. A cell without
    // a level matches nothing.
    return building && parts.size() >= 2 && toWholeNumber(parts[0]) == building->buildingId &&
           toWholeNumber(parts[1]) == building->level;
}

bool isValue(const GuideReport::Param& reported, std::string_view wanted) {
    const auto number = toNumber(wanted);
    // A cell that is not a number leaves this empty, which equals no id.
    if (const auto* id = std::get_if<std::int64_t>(&reported)) return number == static_cast<double>(*id);
    const auto* text = std::get_if<std::string>(&reported);
    // Texts match when they are the same or stand for the same number. The check that there is a
    // number matters: two texts that are both not numbers would otherwise compare as equal empty
    // values.
    return text && (*text == wanted || (number && number == toNumber(*text)));
}

}  // namespace

bool checkCondition(GuideCondition condition, const GuideReport::Param& reported, std::string_view wanted) {
    using enum GuideCondition;
    switch (condition) {
        case CLICK_POINT:
        case CLICK_ANY:
        case ENTER_CITY:
        case ENTER_GALAXY:
        case NETWORK_ERROR:
        // These conditions have no detail to compare, so whatever the sheet gives as their
        // parameter is ignored.
        case NETWORK_CONNECT: return true;
        case PANEL_OPEN:
        case PANEL_CLOSE:
        case VIEW_SHOW: return isScreen(reported, wanted);
        case BUILDING_COMPLETE: return isBuilding(reported, wanted);
        case GROUP_GUIDE_EDN:
        case BUILDING_ING:
        case LIST_ITEM_SHOW:
        case COMPLETE_MISSION:
        case COMPLETE_TECH:
        case USE_ITEM_OK:
        case BUILDING_SHIP:
        case QUEUE_ING:
        case POINT_PASS:
        case HERO_UPGRADE: return isValue(reported, wanted);
    }
    // The sheets' numbers are cast to conditions without a check, so one that has no case above
    // ends here and is not met.
    return false;
}

bool GuideCue::matches(const GuideReport& report) const {
    return report.condition == condition && checkCondition(condition, report.param, param);
}

bool GuideGroup::repeats() const {
    return priority >= kLowestRepeatingPriority;
}

GuideGroup guideGroupOf(int groupId) {
    const auto& groups = l_cfg2profile->guide_group;
    // The two flags are set by a 1 in the sheet, and any other number leaves them off.
    return {.id = groupId,
            .start = {GuideCondition{groups.getCondition<int>(groupId)}, groups.getParam(groupId)},
            .end = {GuideCondition{groups.getEndCondition<int>(groupId)}, groups.getEndParam(groupId)},
            .priority = groups.getPriority<int>(groupId),
            .startStepId = groups.getStartStepId<int>(groupId),
            .lastStepId = groups.getGroupEnd<int>(groupId),
            .startsWhenIdle = groups.getGroupType<int>(groupId) == 1,
            .closesPanels = groups.getUIClose<int>(groupId) == 1};
}

GuideStep guideStepOf(int stepId) {
    const auto& steps = l_cfg2profile->guide_step;
    const int panelId = steps.getPanelId<int>(stepId);
    // A next step below kNoGuideStep counts as none. Without a positive panel id the path stays
    // empty, and the display then closes the mask instead of looking for a target. The "0" cells
    // for path and portrait become empty texts, which the display tests for.
    return {.id = stepId,
            .groupId = steps.getGroupId<int>(stepId),
            .done = {GuideCondition{steps.getNextCondition<int>(stepId)}, steps.getConditionParam(stepId)},
            .nextId = std::max(steps.getNextId<int>(stepId), kNoGuideStep),
            .moduleName = l_cfg2profile->guide_panel.getModuleName(panelId),
            .path = panelId > 0 ? unlessZero(steps.getComponentName(stepId)) : std::string_view{},
            .ringarrow = steps.getRingarrow<int>(stepId),
            .framed = steps.getGuideframe<int>(stepId) == 1,
            .words = steps.getHelperWord(stepId),
            .portrait = unlessZero(steps.getHelperId(stepId))};
}

GuideGroup groupOfStep(int stepId) {
    // The group comes from the step's own row, so a step belongs to one group, even when another
    // group's step leads to it.
    return guideGroupOf(l_cfg2profile->guide_step.getGroupId<int>(stepId));
}

}  // namespace qf
