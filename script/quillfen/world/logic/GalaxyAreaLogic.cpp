#include "script/quillfen/world/logic/GalaxyAreaLogic.h"

#include <algorithm>

#include "platform/scene/Director.h"
#include "script/base/GlobalConfig.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/HomeBars.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/logic/GalaxyArea_ItemLogic.h"
#include "script/quillfen/world/model/Regions.h"
#include "script/stores/signal/Signal_Common.h"

namespace qf {

void GalaxyAreaLogic::open() {
    l_command->createModule(modules::GalaxyArea);
    l_global->ISSHOWTOPQUEUE = false;
    l_command->createModule(modules::HomeTop, HomeTopArgs{HomeTopArgs::kWorldViews});
    l_audioUtils->playEffect(sounds::kGalaxyOverview);
    l_command->createModule(modules::HomeBottom);
}

void GalaxyAreaLogic::setView() {
    placeChart();
    l_framework->emit(g_signale_HIDE_HOME_TOP);
}

void GalaxyAreaLogic::onScreenResized() {
    placeChart();
}

/// The chart is scaled to the screen and centred between the bars, and scrolls only if they leave it too
/// little room.
void GalaxyAreaLogic::placeChart() {
    const Size screen = l_director->screenSize();
    const double room = areaBetweenBars().height - view->header->size().height;
    Node& chart = view->ProjectNode_19->node();
    chart.setScale(regionChartScale(screen, l_global->HOME_TOP_HEIGHT));

    const Size inner{view->ScrollView_1->size().width, std::max(room, chart.bounds().height)};
    view->ScrollView_1->setInnerSize(inner);
    // From the top, which a view that has yet to be fitted to the screen keeps as it is fitted.
    chart.setY(view->ScrollView_1->innerSize().height - inner.height / 2);
}

void GalaxyAreaLogic::requestMsg() {
    l_framework->emit(g_signale_HIDE_HOME_TOP);
}

void GalaxyAreaLogic::updateView() {
    view->ProjectNode_19->logic->updateView();
}

void GalaxyAreaLogic::removeSlot() {
    l_global->ISSHOWTOPQUEUE = true;
    l_framework->emit(g_signale_SHOW_HOME_TOP);
}

}  // namespace qf
