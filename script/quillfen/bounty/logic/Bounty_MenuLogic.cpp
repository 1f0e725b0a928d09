#include "script/quillfen/bounty/logic/Bounty_MenuLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/Grows.h"
#include "script/component/HomeBars.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {

void Bounty_MenuLogic::setView() {
    // The shade and the tap that closes the hub fill the room between the bars on any phone, and the buttons
    // stay in its middle, on a window of another shape too.
    const double room = areaBetweenBars().height;
    Node& root = node();
    const double grown = room - root.size().height;
    root.setHeight(room);
    sizedByScreen(root, {0, 1});
    for (const auto& layer : root.children()) {
        layer->setHeight(room);
        sizedByScreen(*layer, {0, 1});
    }
    for (const auto& part : view->ScrollView_1->children()) {
        part->setY(part->position().y + grown / 2);
        movedByScreen(*part, {0, 0.5});
    }
}

void Bounty_MenuLogic::addSlot() {
    // The map that this opens sends it too, as it closes.
    hear(CG_GETEXPLOREINFO, &Bounty_MenuLogic::onPoints);
}

void Bounty_MenuLogic::updateView(const PointMenuArgs& /*args*/) {
    l_framework->emit(g_signal_HIDDEN_QUEUE_LIST);
}

void Bounty_MenuLogic::destoryModule() {
    l_framework->emit(g_signal_SHOW_QUEUE_LIST);
}

void Bounty_MenuLogic::onButton_14Click() {
    openChild(modules::Bounty_Map, {.infoType = argu().infoType});
}

void Bounty_MenuLogic::onButton_15Click() {
    l_command->createModule(modules::Map_SP, {.infoType = argu().infoType});
}

void Bounty_MenuLogic::onButton_16Click() {
    l_msgSender->sendMessage(CG_GETEXPLOREINFO, {.infoType = toInt(argu().infoType)});
}

void Bounty_MenuLogic::onPoints(const GetExploreInfoBackMessage& answer) {
    if (answer.exploreList.empty()) {
        // Both hubs say it with the same words.
        l_QvTipsLabel->alert(l_lang->getClientText("NO_POINT_TYPE_1"), SHOWTYPE::DOWN);
        return;
    }
    const WireExplorePoint& point = answer.exploreList.front();
    const auto panel = point.infoType == toInt(PointKind::Exploration) ? modules::Bounty_MineInfo
                                                                       : modules::Bounty_MonsterInfo;
    openChild(panel, {.point = point, .canDelete = true});
}

}  // namespace qf
