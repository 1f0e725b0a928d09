/*
 * Sizes the panel and fills the build list for the slot whose index it is opened with. The
 * buildings come from buildingsForSlot, and fillStaggered hands them to addCard at the given
 * interval instead of a loop adding them all here.
 */
#include "script/quillfen/building/logic/BuildlistPanelLogic.h"

#include "script/component/StaggeredFill.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/building/logic/BuildInfoItemLogic.h"
#include "script/quillfen/building/model/BuildingSite.h"

namespace qf {
namespace {

constexpr double kCardInterval = 1.0 / 60;

}  // namespace

void BuildlistPanelLogic::setView() {
    l_framework->setPanelSize(*view);
}

void BuildlistPanelLogic::updateView(const int& indexId) {
    view->buildList->setShowScrollBar(true);
    fillStaggered(*view->buildList, buildingsForSlot(indexId), {this, &BuildlistPanelLogic::addCard},
                  kCardInterval);
}

void BuildlistPanelLogic::addCard(const BuildingData& building) {
    // The card is hosted under this panel's own module name.
    addHostedView<BuildInfoItemControl>(*view->buildList, moduleName(), building);
}

}  // namespace qf
