/*
 * Pairs each configured module's name with the dynamic type of its control, then matches the
 * controllers of nodes in view against those pairs. A look() can only set flags, so the list from
 * unseen() shrinks or stays as it was.
 */
#include "tools/drive/Sightings.h"

#include "script/framework/control/BaseControl.h"
#include "script/framework/view/ModuleConfig.h"
#include "tools/drive/Screen.h"

namespace qf::drive {

Sightings::Sightings() {
    for (const ModuleInfo& module : ModuleConfigAuto()) {
        // Only the control's type is kept, so a node that lives for one pass is enough to hold it.
        Node scratch;
        const BaseControl& control = module.attachControl(scratch);
        entries_.push_back({module.name, typeid(control)});
    }
}

void Sightings::look() {
    for (const Node* node : shownNodes()) {
        const auto* control = dynamic_cast<const IControl*>(node->controller());
        if (control && inView(*node)) note(typeid(*control), control->getoduleName());
    }
}

void Sightings::note(std::type_index control, std::string_view name) {
    // An embedded view carries its host's name. It then stands for every layout of its control.
    const bool named = std::ranges::any_of(
        entries_, [&](const Entry& entry) { return entry.control == control && entry.module == name; });
    // A control type that no entry has marks nothing.
    for (Entry& entry : entries_) {
        if (entry.control == control && (!named || entry.module == name)) entry.seen = true;
    }
}

std::vector<std::string_view> Sightings::unseen() const {
    std::vector<std::string_view> modules;
    for (const Entry& entry : entries_) {
        if (!entry.seen) modules.push_back(entry.module);
    }
    return modules;
}

}  // namespace qf::drive
