/*
 * Passes what happens in the game on to the tutorial over the event bus.
 */
#include "script/stores/GuideModel.h"

#include "platform/scene/Node.h"
#include "script/network/EventBus.h"
#include "script/stores/signal/Signal_Common.h"

namespace qf {

void GuideModel::trigger(Condition condition, GuideReport::Param param) const {
    if (guideOpen) l_bus->emit(g_signale_Guide_Trigger, {condition, std::move(param)});
}

void GuideModel::announceRow(Node& row, std::int64_t id, double delay) const {
    row.setName("viewItem" + std::to_string(id));
    // Whether the tutorial is on is checked when the delay ends, not when the row is filled.
    row.after(delay, [this, id] { trigger(Condition::LIST_ITEM_SHOW, id); });
}

}  // namespace qf
