/*
 * Copies the module rows into a map keyed by name and, from a row, makes a control and hands it to
 * the layout's root node.
 */
#include "script/framework/view/ModuleConfig.h"

#include <algorithm>

#include "script/framework/control/BaseControl.h"

namespace qf {

BaseControl& ModuleInfo::attachControl(Node& view, std::string_view host) const {
    view.setController(makeControl(view, host));
    return static_cast<BaseControl&>(*view.controller());
}

ModuleConfig::ModuleConfig(std::span<const ModuleInfo> rows) {
    for (const ModuleInfo& row : rows) {
        // A later row of the same name replaces the earlier. The keys are views, so the names'
        // characters must outlive the registry, though the rows need not.
        modules_.insert_or_assign(row.name, row);
    }
}

const ModuleInfo* ModuleConfig::find(std::string_view name) const {
    const auto found = modules_.find(name);
    return found == modules_.end() ? nullptr : &found->second;
}

std::vector<std::string_view> ModuleConfig::names() const {
    std::vector<std::string_view> names;
    names.reserve(modules_.size());
    for (const auto& [name, info] : modules_) {
        names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace qf
