#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

// What a player could see and reach in the running scene.
namespace qf::drive {

/// What is wrong, if anything is.
using Problem = std::optional<std::string>;

/// Every shown node of the running scene, parents before their children.
[[nodiscard]] std::vector<Node*> shownNodes();
/// The node and all below it, hidden or not.
[[nodiscard]] int countNodes(const Node& node);

/// The shown nodes that take touches and that nothing obstructs.
[[nodiscard]] std::vector<Node*> tappableNodes();

/// The shown nodes that a path names, those that nothing obstructs first. docs/journeys.md has the syntax.
[[nodiscard]] std::vector<Node*> findShown(std::string_view path);
/// Why findShown() found nothing.
[[nodiscard]] std::string whyNotShown(std::string_view path);

/// The names from the scene down to the node.
[[nodiscard]] std::string pathOf(const Node& node);
[[nodiscard]] Vec2 centerOf(const Node& node);

/// Whether some of the node or of its children lies on the screen, and is not wholly transparent.
[[nodiscard]] bool inView(const Node& node);
/// What keeps a finger from the node's centre: an edge that cuts it off, or something in front of it.
[[nodiscard]] Problem obstruction(const Node& node);

/// Its own text, or else the shown texts below it joined by spaces.
[[nodiscard]] std::string textOf(const Node& node);
/// The texts that are shown, within view and not fully transparent, the foremost last.
[[nodiscard]] std::vector<std::string> textsInView();

/// Whether the text is the pattern, in which "*" stands for anything.
[[nodiscard]] bool matches(std::string_view pattern, std::string_view text);

}  // namespace qf::drive
