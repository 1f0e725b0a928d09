/*
 * Shows the defense queue, a grid cell for each template and the total owned against the capacity.
 * fill() rebuilds all of it, both when the building is set and when a template or soldier list
 * arrives.
 */
#include "script/quillfen/defense/logic/Defense_InfoLogic.h"

#include <fmt/core.h>

#include "script/component/Grid.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/Ship.h"
#include "script/network/server2client/Ship.h"
#include "script/quillfen/defense/Modules.h"
#include "script/quillfen/defense/logic/Defense_ItemLogic.h"
#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/queue/control/BuildQueue_ItemControl.h"

namespace qf {
namespace {

constexpr std::size_t kColumns = 3;

}  // namespace

void Defense_InfoLogic::addSlot() {
    redrawOn(&Defense_InfoLogic::fill, CG_GET_TEMPLATE_LIST, CG_GET_SOLDIER_LIST);
}

void Defense_InfoLogic::fill() {
    fillPart(view->queue, modules::BuildQueue_Item, {.type = QueueType::Defense_platform});

    const std::vector<DefenseTemplate> templates = defenseTemplates();
    // Without this, each refill would add a second set of cells below the first.
    view->list->removeAllChildren();
    for (const DefenseTemplate& each : templates) {
        Node& cell = addGridCell(*view->list, kColumns, l_command->createView(Defense_ItemControl::kModule));
        adoptView<Defense_ItemControl>(cell, each, moduleName());
    }

    // Every template carries the same total, so the first will do. An empty list has no first and
    // counts as 0.
    const Long owned = templates.empty() ? 0 : templates.front().totalnum;
    view->Text_total->setText(fmt::format("{}/{}", owned, defenseCapacity()));
}

}  // namespace qf
