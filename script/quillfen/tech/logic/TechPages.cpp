/*
 * Turns a tree kind and a group number into a page module and opens it. The table holds groups 1
 * to 3 of Production, 1 to 5 of Weapon and 1 to 4 of Defense; another pair, such as Defense 5,
 * leaves a log line and opens nothing.
 */
#include "script/quillfen/tech/logic/TechPages.h"

#include <map>
#include <utility>

#include "platform/core/Log.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/tech/Modules.h"

namespace qf {

void openTechPage(TecType kind, int group) {
    using namespace modules;
    static const std::map<std::pair<TecType, int>, Module<TechPageArgs>> kPages{
        {{TecType::Production, 1}, TechTreelistPanel_1_1}, {{TecType::Production, 2}, TechTreelistPanel_1_2},
        {{TecType::Production, 3}, TechTreelistPanel_1_3}, {{TecType::Weapon, 1}, TechTreelistPanel_2_1},
        {{TecType::Weapon, 2}, TechTreelistPanel_2_2},     {{TecType::Weapon, 3}, TechTreelistPanel_2_3},
        {{TecType::Weapon, 4}, TechTreelistPanel_2_4},     {{TecType::Weapon, 5}, TechTreelistPanel_2_5},
        {{TecType::Defense, 1}, TechTreelistPanel_3_1},    {{TecType::Defense, 2}, TechTreelistPanel_3_2},
        {{TecType::Defense, 3}, TechTreelistPanel_3_3},    {{TecType::Defense, 4}, TechTreelistPanel_3_4},
    };
    const auto page = kPages.find({kind, group});
    if (page == kPages.end()) {
        log::info("No page for group {} of tree {}", group, toInt(kind));
        return;
    }
    // The group has done its work in picking the module. The kind goes along because the page
    // stamps it on the technologies of its nodes.
    l_command->createModule(page->second, {.kind = kind});
}

}  // namespace qf
