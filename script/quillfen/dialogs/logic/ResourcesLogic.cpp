/*
 * Shows the city's stocks on four tabs and, below them, the items for the chosen resource. Opening
 * the dialog writes the amounts, selects the tab and fills the list; a tab pressed later refills
 * the list through showItems. The city resource signal redraws the amounts and leaves the item
 * rows as they are.
 */
#include "script/quillfen/dialogs/logic/ResourcesLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/StaggeredFill.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/queue/model/ItemOffer.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_City.h"
#include "script/stores/signal/Signal_City.h"

namespace qf {
void ResourcesLogic::setView() {
    l_framework->setPanelSize(*view);
    view->list->setShowScrollBar(true);
    tabs_.bind({view->Button_1, view->Button_2, view->Button_3, view->Button_4},
               {this, &ResourcesLogic::showItems});
}

void ResourcesLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_City_Resource, &ResourcesLogic::showAmounts);
}

/// A resource without a tab, such as fuel, selects none.
void ResourcesLogic::updateView(const ResourcesArgs& args) {
    showAmounts();
    tabs_.select(toInt(args.type));
    showItems(toInt(args.type));
}

void ResourcesLogic::showAmounts() {
    // The labels are matched to resource types by position alone: the first gets type 0, the
    // second type 1, so their order in the control matters.
    for (int type = 0; Text * amount : view->all_Text()) {
        const Long stock = l_profile->city->getResourceByType(ResourceType{type++});
        amount->setText(StringUtil::shortNumber(static_cast<double>(stock)));
    }
}

void ResourcesLogic::showItems(int resourceType) {
    const auto addRow = [this](int itemId) { addPart(*view->list, modules::Props, {.itemId = itemId}); };
    // Each choice fills the same list, so the rows of the previous resource have to go first.
    view->list->removeAllChildren();
    // Resource types count from 0, and the branches of their items from 1.
    fillStaggered(*view->list, resourceItems(ItemBranch{resourceType + 1}), {this, addRow});
}

}  // namespace qf
