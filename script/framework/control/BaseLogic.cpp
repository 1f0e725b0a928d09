#include "script/framework/control/BaseLogic.h"

#include <utility>

#include "script/framework/Framework.h"
#include "script/framework/Screens.h"

namespace qf {

void BaseLogic::close() {
    if (Screens* screens = l_framework->screens()) screens->destoryModule(moduleName());
}

void BaseLogic::goBack() {
    // A panel that is still popping in has not hidden the one below, which is still the current one: going
    // back from it must not pop that one off the stack.
    const bool current = l_framework->panel() == control_;
    close();
    if (current) l_framework->popPanel();
}

void BaseLogic::closeAll() {
    close();
    l_framework->closeAllPanel();
}

std::size_t BaseLogic::redrawIndex(const EventBus::MethodKey& method, std::function<void()> draw) {
    // addSlot runs again each time the screen comes back into the scene: the same redraw keeps its place.
    for (std::size_t index = 0; index < redraws_.size(); ++index) {
        if (redraws_[index].method == method) return index;
    }
    redraws_.push_back({method, std::move(draw), {}});
    return redraws_.size() - 1;
}

void BaseLogic::scheduleRedraw(std::size_t index) {
    // The timer's own state, not a flag: a timer that was stopped with the node's actions is no longer
    // active.
    Redraw& redraw = redraws_[index];
    if (redraw.pending.active()) return;
    redraw.pending = after(0, [this, index] { redraws_[index].draw(); });
}

void BaseLogic::openChildScreen(std::string_view name, const std::any& argument) {
    Screens* screens = l_framework->screens();
    if (!screens) return;
    screens->openModule(name, argument);
    BaseControl* opened = screens->getModuleByName(name);
    if (!opened) return;
    BaseLogic& parent = holdingScreen(*screens);
    std::erase_if(parent.children_, [](const auto& child) { return !child.second; });
    parent.children_.emplace_back(name, opened);
}

BaseLogic& BaseLogic::screenLogic() {
    Screens* screens = l_framework->screens();
    return screens ? holdingScreen(*screens) : *this;
}

BaseLogic& BaseLogic::holdingScreen(Screens& screens) {
    // A part, such as a row or an embedded card, has its pop-ups close with the screen that it is in.
    for (Node* node = &control_->node(); node; node = node->parent()) {
        auto* control = dynamic_cast<BaseControl*>(node->controller());
        if (control && screens.getModuleByName(control->getoduleName()) == control)
            return control->baseLogic();
    }
    return *this;
}

void BaseLogic::closeChildren() {
    Screens* screens = l_framework->screens();
    for (const auto& [name, child] : std::exchange(children_, {})) {
        // Only the screen that this one opened: another may have opened its own since.
        if (screens && child && screens->getModuleByName(name) == child.get()) screens->destoryModule(name);
    }
}

}  // namespace qf
