/*
 * Lists the seven-day gifts, one row a day, from the status held by the packs store. Rows that
 * open while they fill change their height, so the list is laid out and scrolled to the top only
 * after a short wait.
 */
#include "script/quillfen/packs/logic/Packs_SevenLogic.h"

#include "script/component/StaggeredFill.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/packs/logic/PacksSeven_Item2Logic.h"
#include "script/quillfen/packs/model/SevenDays.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Packs.h"

namespace qf {
namespace {

/// Long enough for the rows that open as they fill to have taken their height.
constexpr double kSettleSeconds = 0.1;

}  // namespace

void Packs_SevenLogic::setView() {
    view->itelListView->setShowScrollBar(true);
}

void Packs_SevenLogic::updateView() {
    ListView& list = *view->itelListView;
    list.removeAllChildren();
    l_profile->packs->askForSevenDayGift();
    const auto status = l_profile->packs->getSevenDayGift();
    for (const SevenDay& day : sevenDays(status.value_or(""))) {
        addHostedView<PacksSeven_Item2Control>(list, moduleName(), day);
    }
    after(kSettleSeconds, [this] {
        ListView& shown = *view->itelListView;
        shown.refreshView();
        shown.scrollToTop();
        // Made visible last, once the rows are laid out and the list stands at its top.
        shown.setVisible(true);
    });
}

// Lays the rows out again after the same delay that a tapped row uses.
void Packs_SevenLogic::onItelListViewClick() {
    after(kFillInterval, [this] { view->itelListView->refreshView(); });
}

}  // namespace qf
