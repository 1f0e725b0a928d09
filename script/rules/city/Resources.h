#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "script/network/Long.h"

// The city's resources as the wire numbers them.
namespace qf {

/// What a `resType` names: the city's eight resources, and the alliance's, for which the city has only icons.
enum class ResourceType {
    resourceA,
    resourceB,
    resourceC,
    resourceD,
    resourceTechA,
    resourceTechB,
    resourceTechC,
    fuel,
    // The alliance's resources.
    leagueresourceA = 17,
    leagueresourceB,
    leagueresourceC,
    leagueresourceD,
    leagueresourceTechA,
    leagueresourceTechB,
    leagueresourceTechC,
};

/// A city holds eight resources, `resourceA` to `fuel`.
inline constexpr std::size_t kCityResources = 8;

/// The amounts of a record that holds the city's eight resources under the names of the city's record, by
/// their `ResourceType`: the city's record itself, and what the server takes and grants.
template <class Record>
inline constexpr std::array<Long Record::*, kCityResources> kResourceFields{
    &Record::resourceA,     &Record::resourceB,     &Record::resourceC,     &Record::resourceD,
    &Record::resourceTechA, &Record::resourceTechB, &Record::resourceTechC, &Record::fuel};

/// Whether every amount held covers the one needed beside it.
template <std::size_t N>
[[nodiscard]] constexpr bool covers(const std::array<double, N>& held, const std::array<double, N>& need) {
    for (std::size_t each = 0; each < N; ++each) {
        if (held[each] < need[each]) return false;
    }
    return true;
}

/// What pays for an order: a free queue and the resources, or gold at once, with whatever resources
/// paying at once still takes (most orders take none then).
template <std::size_t N>
struct Payment {
    bool atOnce = false;
    bool queueFree = false;
    std::array<double, N> held{};
    std::array<double, N> need{};
    double gold = 0;
    double price = 0;
};

/// What an order's payment lacks first: the queue or the gold, then the resources.
enum class Shortfall { Queue, Gold, Resources };

template <std::size_t N>
[[nodiscard]] constexpr std::optional<Shortfall> shortfallOf(const Payment<N>& payment) {
    if (payment.atOnce ? payment.gold < payment.price : !payment.queueFree) {
        return payment.atOnce ? Shortfall::Gold : Shortfall::Queue;
    }
    if (!covers(payment.held, payment.need)) return Shortfall::Resources;
    return std::nullopt;
}

/// The server's code for what a payment lacks, in the codes of one kind of order.
template <class Code>
struct ShortfallCodes {
    Code queue;
    Code gold;
    Code resources;

    [[nodiscard]] constexpr Code operator()(Shortfall shortfall) const {
        switch (shortfall) {
            case Shortfall::Queue: return queue;
            case Shortfall::Gold: return gold;
            case Shortfall::Resources: break;
        }
        return resources;
    }
};

/// The record's amount of `type`, or null for a type that the city does not hold.
template <class Record>
[[nodiscard]] constexpr Long Record::*resourceField(ResourceType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kCityResources ? kResourceFields<Record>[index] : nullptr;
}

}  // namespace qf
