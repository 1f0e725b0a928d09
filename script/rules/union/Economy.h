#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "script/network/Long.h"
#include "script/rules/shop/ShopCodes.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

// The alliance economy's rules, which the server and the screens go by alike: donations, the shop's counts
// and the sign-in calendar.

/// The server's answers to the economy's requests beyond those of LeagueResult. Each has its text,
/// "LEAGUE_RESULT_" and the number.
enum class EconomyResult {
    OverCap = 40,     ///< More than the alliance's level lets one donation carry.
    NoDonationsLeft,  ///< The day's donations are used up.
    CityTooPoor,      ///< The city holds less than the donation.
    StockTooLow,      ///< The alliance holds less than the next level costs.
    SignedAlready,    ///< Today's sign-in has been claimed.
    NothingChosen,
};

/// The answers to a claim of an alliance gift box. Each has its text, "CG_REQUEST_LEAGUE_GIFT_" and the
/// number.
enum class LeagueGiftResult { Claimed = 1, Gone };

/// The `Gift_Type` of a box that is claimed as a boss's kill, and that of the sign-in's days.
inline constexpr int kBossKillGift = 1;
inline constexpr int kSignInGift = 5;

/// What plus and minus add to or take from a resource donation.
inline constexpr std::int64_t kDonationStep = 100;

/// The most of one resource that a donation may carry: the level's cap, or the city's stock when that is
/// lower. Never below 0, whatever the sheet or the server says.
[[nodiscard]] constexpr std::int64_t donationCap(Long levelCap, Long stock) {
    return std::max<Long>(0, std::min(levelCap, stock));
}

/// The resource donations left today; a VIP level of 0 counts as 1, as the daily count is read for it.
[[nodiscard]] constexpr int donationsLeft(int dailyLimit, int made) {
    const std::int64_t left = static_cast<std::int64_t>(dailyLimit) - made;
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}
/// A donation of resources A to D as it is weighed: the day's donations made and allowed, and each amount
/// beside the alliance level's cap and the city's stock.
struct Donation {
    int dailyLimit = 0;
    int made = 0;
    std::array<Long, 4> amounts{};
    std::array<Long, 4> caps{};
    std::array<Long, 4> stock{};
};

/// The first reason to refuse a donation, in the order the server checks them, or nothing. The donation
/// screen asks it before it sends, and the server again before it takes the resources.
[[nodiscard]] constexpr std::optional<EconomyResult> unaffordedDonation(const Donation& donation) {
    if (donation.made >= donation.dailyLimit) return EconomyResult::NoDonationsLeft;
    if (std::ranges::all_of(donation.amounts, [](Long amount) { return amount == 0; }))
        return EconomyResult::NothingChosen;
    for (std::size_t k = 0; k < donation.amounts.size(); ++k) {
        if (donation.amounts[k] < 0 || donation.amounts[k] > donation.caps[k]) return EconomyResult::OverCap;
    }
    for (std::size_t k = 0; k < donation.amounts.size(); ++k) {
        if (donation.amounts[k] > donation.stock[k]) return EconomyResult::CityTooPoor;
    }
    return std::nullopt;
}

[[nodiscard]] constexpr int vipRowOf(int vipLevel) {
    return vipLevel < 1 ? 1 : vipLevel;
}

/// The resource donations a day allows at a VIP level: the level's `vip_effect_value10`, and the row of
/// level 1 for a role without VIP or whose VIP has run out. The donation screen counts down from it and the
/// server refuses past it.
[[nodiscard]] inline int donationsPerDay(const Cfg2Profile_VIP_vip_privilege& levels, int vipLevel) {
    return levels.getVipEffectValue10<int>(vipRowOf(vipLevel));
}

/// The 32-bit counts that a purchase or a ship donation carries.
inline constexpr std::int64_t kMostOnWire = 0x7fffffff;

/// How many units of a good the alliance's four resources pay for: the fewest over the needs above 0. A good
/// that needs nothing is held to the most that a purchase can carry; a negative stock pays for none.
[[nodiscard]] constexpr std::int64_t mostPaidFor(const std::array<Long, 4>& stock,
                                                 const std::array<Long, 4>& needs) {
    std::int64_t most = kMostOnWire;
    for (std::size_t k = 0; k < needs.size(); ++k) {
        if (needs[k] > 0) most = std::min(most, std::max<Long>(stock[k], 0) / needs[k]);
    }
    return most;
}

/// A purchase for the alliance: `count` units of a good whose row asks `needs` of each of the four resources,
/// paid from what the alliance holds.
struct AlliancePurchase {
    std::int64_t count = 0;
    std::array<Long, 4> held{};
    std::array<Long, 4> needs{};
};

/// The first reason to refuse a purchase for the alliance, or nothing: a count of none or more than a
/// purchase carries, then more than the resources pay for. A resource that the good needs none of limits
/// nothing, however little of it the alliance holds. The shop's pop-up asks it before it sends, and the
/// server again before it takes the resources.
[[nodiscard]] constexpr std::optional<BuyShopItemResult> unaffordedForAlliance(
    const AlliancePurchase& purchase) {
    if (purchase.count < 1 || purchase.count > kMostOnWire) return BuyShopItemResult::BadCount;
    if (purchase.count > mostPaidFor(purchase.held, purchase.needs)) return BuyShopItemResult::StockTooLow;
    return std::nullopt;
}

/// A unit price that is 0 or less counts as 1.
[[nodiscard]] constexpr Long unitPrice(Long salePrice) {
    return salePrice > 0 ? salePrice : 1;
}

/// count x price, held at the end of 64 bits.
[[nodiscard]] constexpr Long totalOf(std::int64_t count, Long price) {
    Long total{};
    if (!__builtin_mul_overflow(count, price, &total)) return total;
    return (count < 0) != (price < 0) ? std::numeric_limits<Long>::min() : std::numeric_limits<Long>::max();
}

/// The day of the seven-day cycle that the next sign-in claims, 1 to 7: `signNum` 0 gives 1, 6 gives 7 and 7
/// gives 1 again. A negative count goes round the other way.
inline constexpr int kSignDays = 7;
[[nodiscard]] constexpr int dayToClaim(int signNum) {
    const std::int64_t next = static_cast<std::int64_t>(signNum) + 1;
    const std::int64_t day = ((next % kSignDays) + kSignDays) % kSignDays;
    return day == 0 ? kSignDays : static_cast<int>(day);
}

}  // namespace qf
