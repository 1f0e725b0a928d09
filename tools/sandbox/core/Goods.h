#pragma once

#include <array>

#include "script/network/server2client/City.h"
#include "script/rules/city/Resources.h"
#include "script/rules/item/ItemEffects.h"
#include "tools/sandbox/core/Player.h"

// Paying and granting. Both push the new totals to the client.
namespace qf::sandbox {

/// A price or a reward: `{.resourceA = 400, .gold = 5, .items = {{itemId, 1}}}`. The eight resources bear the
/// names of the city's record, so that `kResourceFields` reads both alike.
struct Goods {
    Long resourceA{};
    Long resourceB{};
    Long resourceC{};
    Long resourceD{};
    Long resourceTechA{};
    Long resourceTechB{};
    Long resourceTechC{};
    Long fuel{};
    /// The premium currency, which the wire calls `stone`.
    Long gold{};
    std::vector<WireItem> items;
    WIRE_FIELDS(resourceA, resourceB, resourceC, resourceD, resourceTechA, resourceTechB, resourceTechC, fuel,
                gold, items)

    [[nodiscard]] int countOf(int itemId) const;
    void addItem(int itemId, int count);
};

/// The members of Goods by the wire's `resType`, in the order of the city's record.
inline constexpr auto kResources = kResourceFields<Goods>;

/// What the player owns. Change it through pay() and grant().
struct Wallet : Goods {
    static constexpr auto kKey = "wallet";

    void seedNew(Player& player);
    void seedVeteran(Player& player);
};

/// Takes all of the price, or nothing. A price with a negative part cannot be paid.
[[nodiscard]] bool pay(Player& player, const Goods& price);
/// Takes one of the item whose use does `effect`; false, and nothing taken, where the player has none.
[[nodiscard]] bool payItemOf(Player& player, ItemEffect effect);

void grant(Player& player, const Goods& reward);

/// The contents of a row of Item_chest_fixed.
[[nodiscard]] Goods chestContents(const Cfg2Profile& sheets, int chestId);

}  // namespace qf::sandbox
