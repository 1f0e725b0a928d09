/*
 * Carries open screens over to a newly built scene in three steps. keepScreens() must run while
 * the old screens still live; reopenScreens() then opens them by name, and restoreScrolls()
 * follows, since it looks for views inside the reopened screens. A scrolled view is known by its
 * child indices, so its offset returns only where the new tree has a scroll view at the same
 * place.
 */
#include "script/framework/KeptScreens.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/widget/ScrollView.h"
#include "script/framework/command/Command.h"
#include "script/framework/control/BaseControl.h"
#include "script/framework/control/BaseLogic.h"

namespace qf {
namespace {

/// Moments after the screens reopen at which an offset not yet reached is tried again.
constexpr std::array kRestoreDelays{0.0, 0.1, 0.25, 0.5, 1.0, 2.0};

// Walks the tree with one shared `path`, pushed and popped around each child, so it is unchanged
// on return. The path {2, 0} means the first child of the root's third child.
void noteScrolls(std::string_view screen, const Node& node, std::vector<std::size_t>& path,
                 std::vector<KeptScreens::Scroll>& scrolls) {
    const auto children = node.children();
    for (std::size_t index = 0; index < children.size(); ++index) {
        path.push_back(index);
        Node& child = *children[index];
        if (auto* scroll = dynamic_cast<ScrollView*>(&child)) {
            const Vec2 offset = scroll->scrollOffset();
            // The path is copied here, because the walk goes on changing it.
            if (offset != Vec2{}) scrolls.push_back({screen, path, offset});
        }
        noteScrolls(screen, child, path, scrolls);
        path.pop_back();
    }
}

// Looks the view up afresh by name and indices, as no pointer outlives a rebuild. A screen that is
// not open, or an index past the end, gives null.
ScrollView* findScroll(const KeptScreens::Scroll& scroll) {
    const BaseControl* control = l_command->getModuleByName(scroll.screen);
    const Node* node = control ? &control->node() : nullptr;
    for (const std::size_t index : scroll.path) {
        if (!node || index >= node->children().size()) return nullptr;
        node = node->children()[index].get();
    }
    return dynamic_cast<ScrollView*>(const_cast<Node*>(node));
}

}  // namespace

KeptScreens keepScreens() {
    KeptScreens kept{.screens = l_command->openScreens(), .scrolls = {}, .states = {}};
    // A question that waits for an answer stays in its line, and comes back by itself on the new scene.
    std::erase_if(kept.screens, [](const OpenScreen& screen) {
        const ModuleInfo* module = l_command->registry().find(screen.name);
        return module && module->stillAsked;
    });
    // Runs after the questions are taken out, so neither offsets nor state are noted for them.
    for (const OpenScreen& screen : kept.screens) {
        if (const BaseControl* control = l_command->getModuleByName(screen.name)) {
            std::vector<std::size_t> path;
            noteScrolls(screen.name, control->node(), path, kept.scrolls);
            if (std::any state = control->baseLogic().keptState(); state.has_value())
                kept.states.push_back({screen.name, std::move(state)});
        }
    }
    return kept;
}

void reopenScreens(const KeptScreens& kept) {
    for (const OpenScreen& screen : kept.screens) {
        if (l_command->getModuleByName(screen.name)) continue;
        l_command->openModule(screen.name, screen.argument);
        // openModule() returns nothing, so the control is looked up again and may be null.
        BaseControl* control = l_command->getModuleByName(screen.name);
        const auto state = std::ranges::find(kept.states, screen.name, &KeptScreens::State::screen);
        if (control && state != kept.states.end()) control->restoreState(state->state);
    }
}

void restoreScrolls(Node& owner, std::vector<KeptScreens::Scroll> scrolls) {
    // All six timers share this list. An offset reached at one try leaves it, so later tries do
    // not pull back a player who has scrolled on since.
    auto pending = std::make_shared<std::vector<KeptScreens::Scroll>>(std::move(scrolls));
    for (const double delay : kRestoreDelays) {
        owner.after(delay, [pending] {
            std::erase_if(*pending, [](const KeptScreens::Scroll& scroll) {
                ScrollView* view = findScroll(scroll);
                if (!view) return false;
                view->scrollTo(scroll.offset);
                // If the wanted offset is 300 and the view stops at 120, the entry stays for the
                // next delay. After the try at 2 seconds it is given up.
                return view->scrollOffset() == scroll.offset;
            });
        });
    }
}

}  // namespace qf
