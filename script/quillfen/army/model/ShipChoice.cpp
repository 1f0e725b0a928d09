/*
 * Decides which designs a new stack may take, and why an empty slot has to stay empty. The checks
 * work on a set of designs already in the fleet, and ask for a class's designs before reading them
 * from the store.
 */
#include "script/quillfen/army/model/ShipChoice.h"

#include <algorithm>

namespace qf {

std::set<Long> takenDesigns(const ArmyRecord* fleet) {
    std::set<Long> taken;
    if (!fleet) return taken;
    for (const ShipStack& stack : fleet->soldiers) {
        // A stack that is down to 0 ships does not hold its design, which may then be picked
        // again.
        if (stack.num > 0) taken.insert(stack.templateId);
    }
    return taken;
}

bool isEligible(const TemplateRecord& design, const std::set<Long>& taken) {
    return !taken.contains(design.id) && design.ship.FreeNum.value_or(0) > 0;
}

bool hasEligibleDesign(int shipKind, KJ_TYPE whose, const std::set<Long>& taken) {
    Tools::askForTemplateDateByType(shipKind, whose);
    return std::ranges::any_of(
        Tools::getTemplateDateByType(shipKind, whose),
        [&](const Shared<TemplateRecord>& design) { return isEligible(*design, taken); });
}

EmptySlotRefusal checkEmptySlot(KJ_TYPE whose, const std::set<Long>& taken,
                                std::optional<double> tonnageLeft) {
    bool hasShip = false;
    bool tonLimit = true;
    for (int kind = kFirstShipKind; kind <= kLastShipKind; ++kind) {
        Tools::askForTemplateDateByType(kind, whose);
        for (const auto& design : Tools::getTemplateDateByType(kind, whose)) {
            // A design without a free count is passed over whole, so it cannot lift the tonnage
            // refusal, while one with a count of 0 can.
            if (taken.contains(design->id) || !design->ship.FreeNum) continue;
            if (*design->ship.FreeNum > 0) hasShip = true;
            if (tonnageLeft && design->Tonnage <= *tonnageLeft) tonLimit = false;
        }
    }
    if (tonnageLeft && hasShip && tonLimit) return EmptySlotRefusal::TonnageLimit;
    if (!hasShip) return EmptySlotRefusal::NoFreeShips;
    return EmptySlotRefusal::None;
}

}  // namespace qf
