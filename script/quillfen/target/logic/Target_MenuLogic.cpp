/*
 * Opens the three target modules from a menu and signals the queue list to hide on the first
 * updateView and to show again when the menu is destroyed.
 */
#include "script/quillfen/target/logic/Target_MenuLogic.h"

#include "script/base/GlobalConfig.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/target/Modules.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {

void Target_MenuLogic::setView() {
    l_framework->setPanelSize(*view);
}

void Target_MenuLogic::updateView() {
    // Further updates of an open menu must not send the hide signal again.
    if (shown_) return;
    shown_ = true;
    l_framework->emit(g_signal_HIDDEN_QUEUE_LIST);
}

void Target_MenuLogic::destoryModule() {
    l_framework->emit(g_signal_SHOW_QUEUE_LIST);
}

void Target_MenuLogic::onButton_14Click() {
    l_command->createModule(modules::Target_World);
}

void Target_MenuLogic::onButton_15Click() {
    l_command->createModule(modules::Target_Single);
}

void Target_MenuLogic::onButton_16Click() {
    l_command->createModule(modules::Target_World_Page2);
}

}  // namespace qf
