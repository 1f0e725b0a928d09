/*
 * Picks the designs that may be replaced and gives the first reason against a chosen replacement.
 * An empty result from replaceRefusal means that the client has no objection.
 */
#include "script/quillfen/ship/model/ReplaceableDesigns.h"

#include "script/base/util/Number.h"

namespace qf {
Records<TemplateRecord> replaceableDesigns(const Records<TemplateRecord>& designs) {
    Records<TemplateRecord> candidates;
    for (const auto& design : designs) {
        if (design->isActive == 1 && design->templateType != toInt(DesignKind::Preset))
            candidates.push_back(design);
    }
    return candidates;
}

std::optional<ReplaceResult> replaceRefusal(const TemplateRecord& waiting, const TemplateRecord& chosen,
                                            bool yardFree, double crystal) {
    if (!yardFree) return ReplaceResult::YardBusy;
    if (chosen.id == waiting.id) return ReplaceResult::SameDesign;
    if (chosen.ship.UseNum > 0) return ReplaceResult::ShipsInFleets;
    // UseNum is not positive here, so the idle ships set the price: 12 of them need 600 crystal,
    // and exactly 600 is enough.
    const double ships = static_cast<double>(chosen.ship.UseNum + chosen.ship.FreeNum.value_or(0));
    if (kRefitCrystalPerShip * ships > crystal) return ReplaceResult::TooLittleCrystal;
    return std::nullopt;
}

}  // namespace qf
