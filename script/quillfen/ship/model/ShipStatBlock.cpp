/*
 * Adds Damage and Lower over the air-branch parts: two such parts of 10 and 4 give 28, and none
 * gives 0.
 */
#include "script/quillfen/ship/model/ShipStatBlock.h"

namespace qf {

double carrierDamage(const ShipBuild& ship) {
    double total = 0;
    for (const ShipPart& part : ship.shipparts) {
        if (part.Parts_Branch == PartsAttType::Air) total += part.Damage + part.Lower;
    }
    return total;
}

}  // namespace qf
