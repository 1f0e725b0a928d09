#pragma once

#include <array>
#include <vector>

#include "script/quillfen/tech/model/TechTree.h"
#include "script/stores/TechData.h"

namespace qf {

class Node;
class Text;
class TechTree_ItemControl;

/// A node of a page, by the technology in its name, "Node_<id>".
struct TechNode {
    int techId = 0;
    TechTree_ItemControl* control = nullptr;
};

/// The nodes below `root`, in the layout's order.
[[nodiscard]] std::vector<TechNode> findTechNodes(Node& root);

/// Gives each node its technology at the player's level, carrying the page's kind. A node whose technology
/// the sheets lack is left as it is.
void feedTechNodes(const std::vector<TechNode>& nodes, TecType kind);

/// The three research resources of the city or of the alliance, in full.
void showResearchStock(const std::array<Text*, 3>& labels, TechStock whose);

}  // namespace qf
