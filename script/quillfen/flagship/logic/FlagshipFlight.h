#pragma once

#include <functional>
#include <string_view>

#include "platform/armature/Armature.h"

namespace qf {

/// An armature that gathers at `from` in `page`, flies to `to` and strikes, then has `onHit` heard with
/// itself: a material or a copy on its way into the flagship that it upgrades. The hit belongs to `screen`,
/// whose close drops it, as a closing panel frees the slots that the flight came from before its page goes.
Armature& launchFlight(Owner& screen, Node& page, std::string_view effect, Vec2 from, Vec2 to,
                       std::function<void(Armature&)> onHit);

/// The centre of a node in the space of `page`.
[[nodiscard]] Vec2 centreIn(const Node& page, const Node& node);

}  // namespace qf
