/*
 * Lifts a sale price below 1 to one medal, so no unit is free.
 */
#include "script/rules/shop/Purchase.h"

#include <algorithm>

namespace qf {

Long medalPriceOf(const Cfg2Profile_Shop_Shop& shop, int shopBeanId) {
    return std::max<Long>(shop.getSalePrice<Long>(shopBeanId), 1);
}

}  // namespace qf
