#pragma once

#include <variant>

#include "script/quillfen/packs/control/P_InterstellarWelfare_Item1Control.h"
#include "script/quillfen/packs/model/ChestItems.h"
#include "script/quillfen/packs/model/GiftCards.h"
#include "script/stores/Profile_Gift.h"

namespace qf {

/// A cumulative tier with the player's total and the tiers taken, beside it.
struct TierCard {
    Shared<RechargeTier> tier;
    double total = 0;
    std::string totalRewards;
};

/// A gift card shows a galaxy gift or a cumulative tier.
using GiftCardFill = std::variant<Shared<GalaxyGift>, TierCard>;

/// A gift card. A claimable galaxy gift is claimed here, and its screen hears the answer; a tier's button
/// leads to the bag in either look. A card is built once: a changed gift gets a new card.
class P_InterstellarWelfare_Item1Logic final
    : public PartLogic<P_InterstellarWelfare_Item1Control, GiftCardFill> {
public:
    void updateView(const GiftCardFill& fill) override;

    void onButton_1Click();

private:
    void showState(CardState state);
    void showContents(const std::vector<ChestItem>& items);
    void growWithWrapper(double height);

    GiftCardFill fill_;
};

}  // namespace qf
