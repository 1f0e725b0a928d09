/*
 * Works out what the two ranking lists show from the rows of a band sheet. bandsOf orders the rows
 * and takes the place count and lowest figure from one of them, and standingOf looks the player's
 * rank up in that result. The band in a Standing points into the Bands passed in, so those must
 * outlive it with their ordered list unchanged.
 */
#include "script/quillfen/activity/model/Rankings.h"

#include <algorithm>

#include "script/base/util/Number.h"

namespace qf::rankings {

namespace {

/// A key as a number; keys that are not come last, in their order.
double keyNumber(const std::string& key) {
    const auto number = toInt64(key);
    return number ? static_cast<double>(*number) : 1e300;
}

const Band* bandHolding(const std::vector<Band>& bands, double place) {
    // Both ends belong to the band, and a place in a gap between two bands finds none.
    const auto band = std::ranges::find_if(
        bands, [place](const Band& each) { return each.first <= place && place <= each.last; });
    return band == bands.end() ? nullptr : &*band;
}

}  // namespace

Bands bandsOf(Ranking ranking, std::vector<Band> inKeyOrder) {
    Bands bands;
    if (inKeyOrder.empty()) return bands;
    if (ranking == Ranking::Power) {
        // Read before the sort, because the first row by key need not be the first by rank.
        bands.places = inKeyOrder.front().total;
        bands.lowest = inKeyOrder.front().lowest;
        std::ranges::stable_sort(inKeyOrder, {}, &Band::first);
        bands.ordered = std::move(inKeyOrder);
        // A total that does not read as a count gives 0, and then no positive rank counts as
        // ranked.
        bands.placeCount = static_cast<double>(toCount<std::int64_t>(bands.places.value_or("")).value_or(0));
    } else {
        std::ranges::stable_sort(inKeyOrder, {}, [](const Band& band) { return keyNumber(band.key); });
        bands.ordered = std::move(inKeyOrder);
        bands.places = bands.ordered.back().lastText;
        bands.lowest = bands.ordered.back().lowest;
        bands.placeCount = bands.ordered.back().last;
    }
    return bands;
}

bool holdsReward(Ranking ranking, const Slot& slot) {
    return ranking == Ranking::Power ? slot.itemId != 0 : slot.count > 0;
}

Mark markOf(Ranking ranking, const Band& band, int position) {
    // A power band that starts at rank 4 gets the badge even in the top row, while a battle band's
    // mark follows its row alone.
    const double place = ranking == Ranking::Power ? band.first : position;
    if (place == 1) return Mark::First;
    if (place == 2) return Mark::Second;
    if (place == 3) return Mark::Third;
    return Mark::Badge;
}

std::string badgeText(Ranking ranking, const Band& band) {
    if (ranking == Ranking::Battle) return band.firstText + "~" + band.lastText;
    if (band.first == band.last) return band.firstText;
    return band.firstText + "-" + band.lastText;
}

Standing standingOf(Ranking ranking, const Bands& bands, int curRank) {
    Standing standing;
    if (ranking == Ranking::Power) {
        standing.noRank = curRank == 0;
        standing.ranked = curRank != 0 && curRank <= bands.placeCount;
        if (standing.ranked) standing.band = bandHolding(bands.ordered, curRank);
        return standing;
    }
    // Rank 0 becomes 1000 and is looked up like any other place: a last band of 501 to 1000 holds
    // it, but with a last band ending at 500 the player gets no band.
    const int place = curRank == 0 ? kUnrankedPlace : curRank;
    standing.ranked = true;
    standing.noRank = place == kUnrankedPlace;
    if (place <= bands.placeCount) standing.band = bandHolding(bands.ordered, place);
    return standing;
}

}  // namespace qf::rankings
