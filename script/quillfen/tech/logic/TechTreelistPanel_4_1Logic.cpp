/*
 * Runs the two tabs of the alliance's page over one list of nodes, found when the view is set up.
 * Opening the page and tapping either tab all go through showType, which keeps buttons, tree,
 * header and nodes in step.
 */
#include "script/quillfen/tech/logic/TechTreelistPanel_4_1Logic.h"

#include "script/framework/Framework.h"

namespace qf {
namespace {

constexpr double kScrollSeconds = 0.3;

}  // namespace

void TechTreelistPanel_4_1Logic::setView() {
    l_framework->setPanelSize(*view);
    nodes_ = findTechNodes(node());
}

void TechTreelistPanel_4_1Logic::updateView(const AllianceTechPageArgs& args) {
    // Stored first, since showType reads the stock from it, now and at each later tab change.
    args_ = args;
    showType(TecType::UnionShip);
}

void TechTreelistPanel_4_1Logic::showType(TecType kind) {
    const bool ships = kind == TecType::UnionShip;
    for (auto [button, shown] : {std::pair{view->Button_30, ships}, std::pair{view->Button_31, !ships}}) {
        button->setHighlighted(shown);
        // The shown tab takes no touches, so tapping it cannot scroll and feed the page again.
        button->setTouchable(!shown);
    }
    view->show(ships ? TechTreelistPanel_4_1Control::Tree::Ships
                     : TechTreelistPanel_4_1Control::Tree::Others);
    view->ScrollView_3->scrollToTop(kScrollSeconds);
    view->ScrollView_3->setTouchable(ships);
    showResearchStock({view->techNum_1, view->techNum_2, view->techNum_3}, args_.stock);
    feedTechNodes(nodes_, kind);
}

}  // namespace qf
