/*
 * Fills the list of what a building's next step needs. updateView clears the list, decides which
 * sections have anything to show and hands them to a staggered fill, which calls addSection for
 * one at a time. The sections read step_ when their turn comes, so it has to be set before the
 * fill starts.
 */
#include "script/quillfen/building/logic/BuildInfoLogic.h"

#include <algorithm>

#include "script/base/language/Lang.h"
#include "script/component/StaggeredFill.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/building/logic/Condition_ItemLogic.h"
#include "script/quillfen/building/logic/Energy_ItemLogic.h"
#include "script/quillfen/building/model/BuildStep.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/queue/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"

namespace qf {
namespace {

constexpr double kEveryFrame = 0;
constexpr int kNoSlot = 0;

// Serves both ids and amounts, where zero or less means no entry: of the requirements {0, 3012, 0}
// only 3012 gets a row.
constexpr bool isNeeded(double amountOrId) {
    return amountOrId > 0;
}

}  // namespace

void BuildInfoLogic::updateView(const BuildingData& building) {
    view->infoList->removeAllChildren();
    view->infoList->setShowScrollBar(true);
    if (atLevelLimit(building)) return;

    // A copy, as the later sections are added after this call has returned.
    step_ = building.update;
    // The queues are listed for every step; the other two sections are left out whole, heading
    // included, when nothing in them is needed.
    std::vector sections{Section::Queues};
    if (std::ranges::any_of(step_.Building_Require, isNeeded)) sections.push_back(Section::Requirements);
    if (std::ranges::any_of(step_.Need_resource, isNeeded)) sections.push_back(Section::Resources);
    fillStaggered(*view->infoList, std::move(sections), {this, &BuildInfoLogic::addSection}, kEveryFrame);
}

void BuildInfoLogic::addSection(Section section) const {
    switch (section) {
        case Section::Queues: return addQueues();
        case Section::Requirements: return addRequirements();
        case Section::Resources: return addResources();
    }
}

void BuildInfoLogic::addQueues() const {
    addHeading("BUILD_INFO_NAME_1");
    for (const auto& queue : l_profile->queue->getQueueListWithType(QueueType::Build)) {
        // An idle queue still names its last slot, where another queue's job may be running by now.
        const auto slot = queue->param.running() ? queue->param.indexId : kNoSlot;
        addPart(*view->infoList, modules::BuildQueue_Item, {.type = QueueType::Build, .indexId = slot});
    }
}

void BuildInfoLogic::addRequirements() const {
    addHeading("BUILD_INFO_NAME_2");
    for (const int requirement : step_.Building_Require) {
        if (isNeeded(requirement)) addView<Condition_ItemControl>(*view->infoList, requirement);
    }
}

void BuildInfoLogic::addResources() const {
    for (int index = 0; const double need : step_.Need_resource) {
        // A need's place in the array is its resource type, so the counter must advance for every
        // entry: the third need is type 2.
        const ResourceType type{index++};
        addView<Energy_ItemControl>(
            *view->infoList,
            {.value = need, .total = l_profile->city->getResourceByType(type), .type = type});
    }
}

void BuildInfoLogic::addHeading(std::string_view key) const {
    addPart(*view->infoList, modules::Title, std::string{l_lang->getClientText(key)});
}

}  // namespace qf
