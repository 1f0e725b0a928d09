/*
 * Builds a module's view once, then serves clones of a private copy; while that copy is held, the
 * module name is not looked at.
 */
#include "script/component/ViewCopies.h"

#include "script/framework/command/Command.h"

namespace qf {

std::unique_ptr<Node> ViewCopies::make(std::string_view module) {
    if (first_) return first_->clone();
    std::unique_ptr<Node> view = l_command->createView(module);
    first_ = view->clone();
    return view;
}

}  // namespace qf
