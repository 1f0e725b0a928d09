/*
 * Lists the offers for real money or, while the CHARGE act is closed, shows a notice and goes back
 * without touching the list. showList empties the list before it adds rows, so that a second
 * updateView does not show each offer twice.
 */
#include "script/quillfen/recharge/logic/RechargeLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/recharge/logic/Recharge_ItemLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {

void RechargeLogic::setView() {
    view->listView_bag->setShowScrollBar(true);
}

void RechargeLogic::updateView() {
    if (l_profile->role->isClosedAct(ActType::CHARGE)) {
        l_QvTipsLabel->alert(l_lang->getClientText("CG_CHARGE_NO_OPEN"));
        return goBack();
    }
    showList(rechargeOffers());
}

void RechargeLogic::showList(const std::vector<Offer>& offers) {
    view->listView_bag->removeAllChildren();
    for (const Offer& offer : offers) {
        addView<Recharge_ItemControl>(*view->listView_bag, offer);
    }
    view->listView_bag->refreshView();
    view->listView_bag->scrollToTop();
}

}  // namespace qf
