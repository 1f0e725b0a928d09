#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

/// A row's `recharge_Type`.
enum class OfferType { MonthCard = 1, GoldPack };

/// One pack sold for real money: its `Recharge_recharge_num` cells as the sheet has them.
struct Offer {
    std::string id;
    std::string recharge_Type;
    std::string recharget_value;
    std::string rmb_stone;
    std::string recharge_des;
};

/// The row of that id; nothing when the rules lack it.
[[nodiscard]] std::optional<Offer> offerOf(std::string_view id);

/// The month cards and gold packs, by ascending id.
[[nodiscard]] std::vector<Offer> rechargeOffers();

}  // namespace qf
