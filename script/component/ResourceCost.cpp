/*
 * Weighs prices against the city's stock and shows them in labels. An index into a ResourceCost is
 * cast straight to ResourceType, so the order of the amounts must match that enum's values. The
 * stock is read from the profile at each call and not kept here.
 */
#include "script/component/ResourceCost.h"

#include <algorithm>

#include "platform/widget/Text.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/rules/city/Resources.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_City.h"

namespace qf {
namespace {

double stockOf(std::size_t resource) {
    return static_cast<double>(l_profile->city->getResourceByType(static_cast<ResourceType>(resource)));
}

}  // namespace

ResourceCost multiplied(ResourceCost each, Long count) {
    for (double& amount : each)
        amount *= static_cast<double>(count);
    return each;
}

ResourceCost cityStock() {
    ResourceCost stock{};
    for (std::size_t resource = 0; resource < stock.size(); ++resource)
        stock[resource] = stockOf(resource);
    return stock;
}

bool cityCanPay(const ResourceCost& cost) {
    return covers(cityStock(), cost);
}

Long affordableCount(const ResourceCost& each, Long limit) {
    for (std::size_t resource = 0; resource < each.size(); ++resource) {
        // The scarcest resource decides: with stocks 250 and 90, costs 100 and 30 and limit 10, it
        // falls to 2 and stays there. Skipping zero costs also avoids dividing by zero.
        if (each[resource] > 0) limit = std::min(limit, floorToInt64(stockOf(resource) / each[resource]));
    }
    return limit;
}

void showResourceCost(const std::array<Text*, 4>& labels, const ResourceCost& cost, CostColors colors) {
    for (std::size_t resource = 0; resource < cost.size(); ++resource) {
        labels[resource]->setText(StringUtil::shortNumber(cost[resource]));
        // A stock equal to the cost counts as covered.
        labels[resource]->setColor(stockOf(resource) < cost[resource] ? colors.lacking : colors.covered);
    }
}

}  // namespace qf
