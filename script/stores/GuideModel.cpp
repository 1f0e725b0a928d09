#include "script/stores/GuideModel.h"

#include "platform/scene/Node.h"
#include "script/framework/Framework.h"
#include "script/framework/ScreenSignals.h"
#include "script/stores/signal/Signal_Common.h"

namespace qf {

GuideModel::GuideModel() {
    const auto report = [this](Condition condition) {
        return [this, condition](const std::string& moduleName) { trigger(condition, moduleName); };
    };
    l_framework->addSlot2Signal(this, g_signal_Panel_Opened, report(Condition::PANEL_OPEN));
    l_framework->addSlot2Signal(this, g_signal_View_Shown, report(Condition::VIEW_SHOW));
    l_framework->addSlot2Signal(this, g_signal_Panel_Closed, report(Condition::PANEL_CLOSE));
    l_framework->holdMapsWhile([this] { return isStepRunning(); });
}

GuideModel::~GuideModel() {
    l_framework->holdMapsWhile({});
}

void GuideModel::trigger(Condition condition, GuideReport::Param param) const {
    if (guideOpen) l_framework->emit(g_signale_Guide_Trigger, {condition, std::move(param)});
}

void GuideModel::announceRow(Node& row, std::int64_t id, double delay) const {
    row.setName("viewItem" + std::to_string(id));
    row.after(delay, [this, id] { trigger(Condition::LIST_ITEM_SHOW, id); });
}

}  // namespace qf
