/*
 * Builds a registered view by name, with an empty argument.
 */
#include "script/mvc/instance/command/Views.h"

namespace qf {

BaseControl* addRegisteredView(Node& parent, std::string_view name) {
    const ModuleInfo* module = l_command->registry().find(name);
    if (!module) return nullptr;
    std::unique_ptr<Node> node = l_command->createView(name);
    BaseControl& control = module->attachControl(*node);
    // Initialised before it is added, since entering the scene runs the first update.
    control.init({});
    parent.addChild(std::move(node));
    return &control;
}

}  // namespace qf
