#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "script/framework/command/MvcEngine.h"

namespace qf {

class Node;

/// What the player had open when the window changed shape: the screens in the order they were opened, and
/// where each of their scrolled views stood, so that the game laid out anew looks as it was left.
struct KeptScreens {
    struct Scroll {
        std::string_view screen;
        /// Child indices from the screen's root down to the scrolled view.
        std::vector<std::size_t> path;
        Vec2 offset;
    };

    /// What a screen had set beyond its argument (BaseLogic::keptState).
    struct State {
        std::string_view screen;
        std::any state;
    };

    std::vector<OpenScreen> screens;
    std::vector<Scroll> scrolls;
    std::vector<State> states;
};

/// Takes note of the open screens, their scroll offsets and what they had set.
[[nodiscard]] KeptScreens keepScreens();

/// Opens the kept screens in turn, each given back what it had set; those open already stay as they are.
void reopenScreens(const KeptScreens& kept);

/// Scrolls each kept view back to its offset, as soon as its content has come back to allow it. Lists fill
/// from the server's answers, so this is tried for a while on `owner`'s clock.
void restoreScrolls(Node& owner, std::vector<KeptScreens::Scroll> scrolls);

}  // namespace qf
