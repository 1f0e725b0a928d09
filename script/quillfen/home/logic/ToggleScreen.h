#pragma once

#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"

namespace qf {

[[nodiscard]] inline bool isOpen(std::string_view module) {
    return l_command->getModuleByName(module) != nullptr;
}

/// What a menu button does: closes every panel, and opens its screen unless that was open.
template <class Argument>
void toggleScreen(Module<Argument> module, std::type_identity_t<Argument> argument = {}) {
    const bool wasOpen = isOpen(module);
    l_framework->closeAllPanel();
    if (!wasOpen) l_command->createModule(module, std::move(argument));
}

}  // namespace qf
