#pragma once

#include <vector>

#include "script/network/Long.h"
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

}  // namespace qf
