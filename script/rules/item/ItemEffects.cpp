/*
 * Walks the item sheet's sorted ids and returns at the first match; only an item's first effect is
 * compared.
 */
#include "script/rules/item/ItemEffects.h"

#include "script/base/util/Number.h"

namespace qf {

std::optional<int> itemWithEffect(const Cfg2Profile_Item_Item_Use& items, ItemEffect effect) {
    for (const int id : items.sortedIds()) {
        if (items.getEffectID1<int>(id) == toInt(effect)) return id;
    }
    return std::nullopt;
}

}  // namespace qf
