/*
 * Builds a control for a module looked up by name in the registry, either on a freshly created
 * node or around one that exists already.
 */
#include "script/framework/command/Views.h"

namespace qf {

BaseControl* addRegisteredView(Node& parent, std::string_view name, const std::any& argument) {
    const ModuleInfo* module = l_command->registry().find(name);
    if (!module) return nullptr;
    std::unique_ptr<Node> node = l_command->createView(name);
    BaseControl& control = module->attachControl(*node, name);
    control.init(argument);
    parent.addChild(std::move(node));
    return &control;
}

BaseControl* adoptRegisteredView(Node& node, std::string_view module, std::string_view name,
                                 const std::any& argument) {
    const ModuleInfo* info = l_command->registry().find(module);
    if (!info) return nullptr;
    BaseControl& control = info->attachControl(node, name);
    // On a node that is already running, init() also enters the control, so its first fill can
    // happen before this returns.
    control.init(argument);
    return &control;
}

}  // namespace qf
