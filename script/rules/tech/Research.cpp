/*
 * Reads the rate per second from the factor sheet and applies the shared skip price.
 */
#include "script/rules/tech/Research.h"

#include "script/rules/queue/GoldPrice.h"

namespace qf {

Long instantResearchPrice(const Cfg2Profile_Coeffic_Coeffic& factors, double seconds) {
    return goldToSkip(seconds, factors.numberAt(kInstantPriceRow, "coeffic_1"));
}

}  // namespace qf
