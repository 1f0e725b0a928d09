/*
 * Serves the tree pages: it finds the nodes of a layout, feeds each its technology at the player's
 * level, and fills the three research labels. A technology's id is parsed from its node's name, so
 * the layout decides what a page shows. The nodes are found once and the list is handed back for
 * each feeding.
 */
#include "script/quillfen/tech/logic/TechTreePage.h"

#include <charconv>
#include <string_view>

#include "platform/scene/Node.h"
#include "platform/widget/Text.h"
#include "script/quillfen/tech/logic/TechTree_ItemLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/Profile_Union.h"

namespace qf {
namespace {

constexpr std::string_view kNodePrefix = "Node_";

void collect(Node& node, std::vector<TechNode>& found) {
    for (const auto& child : node.children()) {
        const std::string_view name = child->name();
        auto* control = dynamic_cast<TechTree_ItemControl*>(child->controller());
        int id = 0;
        // Parsing stops at the first character that is no digit: "Node_12" and "Node_12_b" both
        // give 12. "Node_x" fails and is searched like a plain container.
        if (control && name.starts_with(kNodePrefix) &&
            std::from_chars(name.data() + kNodePrefix.size(), name.data() + name.size(), id).ec ==
                std::errc{}) {
            // A node that matches is not searched further, so nothing nested inside it is listed.
            found.push_back({id, control});
            continue;
        }
        collect(*child, found);
    }
}

}  // namespace

std::vector<TechNode> findTechNodes(Node& root) {
    std::vector<TechNode> found;
    collect(root, found);
    return found;
}

void feedTechNodes(const std::vector<TechNode>& nodes, TecType kind) {
    l_profile->tech->askForTechInfo();
    for (const TechNode& node : nodes) {
        auto tech = readTechData(node.techId, 0);
        if (!tech) continue;
        tech->level = l_profile->tech->getTechLevel(node.techId);
        if (tech->level > 0) {
            // If the sheets have no row for that level, the level 0 row stays, with the player's
            // level already written into it.
            if (auto atLevel = readTechData(node.techId, tech->level)) tech = std::move(atLevel);
        }
        // This must come after the swap above, which replaces the whole record and would drop a
        // kind set earlier.
        tech->Tec_Type = kind;
        node.control->logic->updateView(*tech);
    }
}

void showResearchStock(const std::array<Text*, 3>& labels, TechStock whose) {
    std::array<Long, 3> amounts{};
    if (whose == TechStock::Alliance) {
        const auto& alliance = l_profile->union_->getUnionInfo();
        amounts = {alliance.leagueResourceA, alliance.leagueResourceB, alliance.leagueResourceC};
    } else {
        const auto& city = l_profile->city->getCityData();
        amounts = {city.resourceTechA, city.resourceTechB, city.resourceTechC};
    }
    for (std::size_t index = 0; index < labels.size(); ++index)
        labels[index]->setText(std::to_string(amounts[index]));
}

}  // namespace qf
