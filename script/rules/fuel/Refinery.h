#pragma once

#include <optional>
#include <vector>

#include "script/network/Long.h"
#include "script/rules/city/Resources.h"
#include "script/sheets/Cfg2Profile.h"

// What the fuel refinery asks for an order, which its screen shows and the server charges.
namespace qf {

struct RefiningPrice {
    double eachResource = 0;  ///< Of each of the four basic resources, on the queue.
    double seconds = 0;       ///< On the queue, rounded up.
    Long gold = 0;            ///< For the fuel at once, in place of the resources and the wait.
};

/// The price of `amount` units of fuel, from the rows of the factor sheet.
[[nodiscard]] RefiningPrice refiningPrice(const Cfg2Profile_Coeffic_Coeffic& factors, double amount);

/// The most fuel that one order may hold: the fuel effect of the first fuel plant, of the level rows `plants`
/// in the order in which the city lists its plants, that sets a limit above 0; 0 where none does.
[[nodiscard]] Long refiningLimit(const Cfg2Profile_Building_Building_LvUp& levels,
                                 const std::vector<Long>& plants);

/// The server's answers to a fuel order. Each has its text, "CG_PRODUCEFUEL_" and the number.
enum class RefiningResult { Done = 1, BadAmount, QueueBusy, TooPoor, TooLittleGold };

/// An order of `amount` units of fuel, where one order may hold `limit`, and what pays for it: the queue
/// and resources A to D, or gold at once.
struct RefiningOrder {
    Long amount = 0;
    Long limit = 0;
    Payment<4> payment;
};

/// The first reason to refuse a fuel order, or nothing: an amount of none, then the queue or the gold, then
/// the resources, then more than one order may hold. The refinery's screen dims its queue button by it when
/// the resources fall short, and the server refuses by it.
[[nodiscard]] constexpr std::optional<RefiningResult> unaffordedRefining(const RefiningOrder& order) {
    if (order.amount < 1) return RefiningResult::BadAmount;
    if (const auto shortfall = shortfallOf(order.payment)) {
        return ShortfallCodes<RefiningResult>{.queue = RefiningResult::QueueBusy,
                                              .gold = RefiningResult::TooLittleGold,
                                              .resources = RefiningResult::TooPoor}(*shortfall);
    }
    if (order.amount > order.limit) return RefiningResult::BadAmount;
    return std::nullopt;
}

}  // namespace qf
