/*
 * Keeps the list of damaged ships from the server's last answer, joining each stack with its
 * design's name and build costs from the ship store as it arrives.
 */
#include "script/stores/Profile_Repair.h"

#include "script/stores/Amount.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Ship.h"

namespace qf {
namespace {

RepairRecord reviewShipInfo(const WireSoldier& stack) {
    l_profile->ship->askForTemplateList(ShipType{stack.shipType});
    // A stack's templateId is the key under which the ship store files a design, so this searches
    // by the design's id, not by its sheet row.
    const auto design = l_profile->ship->getTemplate(ShipType{stack.shipType}, stack.templateId);
    if (!design) return {stack};
    return {stack,
            design->templateName,
            {design->ResourceA_Use, design->ResourceB_Use, design->ResourceC_Use, design->ResourceD_Use},
            design->Time_Use};
}

}  // namespace

Profile_Repair::Profile_Repair() {
    listen(GC_GETREPAIRSHIP, &Profile_Repair::setRepairShipList);
}

void Profile_Repair::clear() {
    shipList_.clear();
    loaded_ = false;
}

void Profile_Repair::setRepairShipList(const GetRepairShipBackMessage& message) {
    shipList_.clear();
    loaded_ = true;
    for (WireSoldier stack : message.shipList) {
        stack.num = toAmount(stack.num);
        if (stack.num > 0) shipList_.replace(stack.id, reviewShipInfo(stack));
    }
}

}  // namespace qf
