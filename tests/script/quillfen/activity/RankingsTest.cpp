/*
 * Checks the rules behind the two rankings and the plunder tiers on plain values, without a
 * screen. `bandsOf` turns an unordered sheet of bands into a sorted list with its summary texts,
 * and `standingOf` then finds the place of a rank in that list. The power and battle rankings
 * answer several questions by different rules, so most checks put the same band or rank to both.
 * The sheet is built so that each wrong way of sorting or picking gives a different result.
 */
#include <gtest/gtest.h>

#include "script/quillfen/activity/model/Plunder.h"
#include "script/quillfen/activity/model/Rankings.h"

namespace qf::rankings {
namespace {

// Keeps the ranks both as numbers and as text. `total` and `lowest` are the same for each band
// unless a test changes them, and a count of 0 gets an empty text.
Band band(std::string key, int first, int last, double item = 403092, double count = 2) {
    Band made{.key = std::move(key),
              .first = static_cast<double>(first),
              .last = static_cast<double>(last),
              .firstText = std::to_string(first),
              .lastText = std::to_string(last),
              .total = "50",
              .lowest = "10000"};
    made.slots[0] = {item, count, count == 0 ? "" : std::to_string(static_cast<int>(count))};
    return made;
}

/// In key-list order, which is neither the order of the keys nor of the ranks.
std::vector<Band> sheet() {
    // A `lowest` of its own for this band lets a test tell whether the text came from it or from
    // another band.
    auto last = band("10", 11, 50);
    last.lowest = "18";
    return {band("2", 2, 2), last, band("1", 1, 1), band("9", 4, 10), band("3", 3, 3)};
}

std::vector<std::string> keysOf(const Bands& bands) {
    std::vector<std::string> keys;
    for (const Band& each : bands.ordered)
        keys.push_back(each.key);
    return keys;
}

TEST(Rankings, ThePowerRankingOrdersByFirstRankAndTheBattleRankingByKeyAsNumbers) {
    const Bands power = bandsOf(Ranking::Power, sheet());
    // By first rank the bands start at 1, 2, 3, 4 and 11. Sorted as text, key 10 would come right
    // after 1.
    EXPECT_EQ(keysOf(power), (std::vector<std::string>{"1", "2", "3", "9", "10"}));
    EXPECT_EQ(power.places, "50") << "from the first key of the list";
    // The list starts with key 2, whose text is 10000; the last band would have given 18.
    EXPECT_EQ(power.lowest, "10000");

    auto battleSheet = sheet();
    // Index 3 is key 9. Starting at 40, it would fall behind key 10, which starts at 11, if ranks
    // played a part.
    battleSheet[3].first = 40;  // the key alone decides
    const Bands battle = bandsOf(Ranking::Battle, battleSheet);
    EXPECT_EQ(keysOf(battle), (std::vector<std::string>{"1", "2", "3", "9", "10"}));
    EXPECT_EQ(battle.places, "50") << "the last band's last rank";
    EXPECT_EQ(battle.lowest, "18");

    for (const Ranking ranking : {Ranking::Power, Ranking::Battle}) {
        // An empty sheet has no first or last band to take the texts from, so both stay unset.
        const Bands empty = bandsOf(ranking, {});
        EXPECT_FALSE(empty.places);
        EXPECT_FALSE(empty.lowest);
        EXPECT_TRUE(empty.ordered.empty());
    }
}

TEST(Rankings, MarksBadgesAndRewardsFollowEachRankingsRule) {
    const Band fourToTen = band("9", 4, 10);
    const Band fiveOnly = band("5", 5, 5);
    const Band topThree = band("1", 1, 3);
    EXPECT_EQ(badgeText(Ranking::Power, fourToTen), "4-10");
    EXPECT_EQ(badgeText(Ranking::Power, fiveOnly), "5");
    EXPECT_EQ(badgeText(Ranking::Battle, fourToTen), "4~10");
    EXPECT_EQ(badgeText(Ranking::Battle, fiveOnly), "5~5");

    // The power ranking looks at where the band starts: a start at 1 earns the first mark even in
    // position 7, and a start at 4 gets a badge even in position 1. The battle ranking goes by the
    // position alone, where 2 is second and 4 gets a badge.
    EXPECT_EQ(markOf(Ranking::Power, topThree, 7), Mark::First) << "by the first rank";
    EXPECT_EQ(markOf(Ranking::Power, fourToTen, 1), Mark::Badge);
    EXPECT_EQ(markOf(Ranking::Battle, fourToTen, 2), Mark::Second) << "by the position";
    EXPECT_EQ(markOf(Ranking::Battle, topThree, 4), Mark::Badge);

    // For the power ranking a slot counts when it has an item, even with count 0; for the battle
    // ranking when it has a count, even without an item.
    EXPECT_TRUE(holdsReward(Ranking::Power, {403092, 0, ""}));
    EXPECT_FALSE(holdsReward(Ranking::Power, {0, 5, "5"}));
    EXPECT_TRUE(holdsReward(Ranking::Battle, {0, 5, "5"}));
    EXPECT_FALSE(holdsReward(Ranking::Battle, {403092, 0, ""}));
}

TEST(Rankings, StandingsOfBothRankings) {
    const Bands power = bandsOf(Ranking::Power, sheet());
    auto withThousand = sheet();
    // Extends the sheet to rank 1000, so that the battle ranking's no-rank value falls inside a
    // band.
    withThousand.push_back(band("11", 51, 1000));
    const Bands battle = bandsOf(Ranking::Battle, sheet());
    const Bands battleToThousand = bandsOf(Ranking::Battle, withThousand);
    // `band` is the key expected, or empty where no band holds the rank. Power rank 51 lies past
    // the last band and is unranked, while -1 is ranked without a band. The battle ranking calls
    // all its cases ranked and flags both 0 and 1000 as no rank; once a band covers 51 to 1000,
    // rank 0 gets that band, key 11, and keeps the flag.
    const struct {
        const Bands* bands;
        Ranking ranking;
        int rank;
        bool ranked;
        std::optional<std::string> band;
        bool noRank;
    } cases[] = {
        {&power, Ranking::Power, 0, false, {}, true},
        {&power, Ranking::Power, 1, true, "1", false},
        {&power, Ranking::Power, 50, true, "10", false},
        {&power, Ranking::Power, 51, false, {}, false},
        {&power, Ranking::Power, -1, true, {}, false},
        {&power, Ranking::Power, 1'000'000'000, false, {}, false},
        {&battle, Ranking::Battle, 0, true, {}, true},
        {&battle, Ranking::Battle, 1000, true, {}, true},
        {&battle, Ranking::Battle, 50, true, "10", false},
        {&battle, Ranking::Battle, 51, true, {}, false},
        {&battle, Ranking::Battle, -1, true, {}, false},
        {&battleToThousand, Ranking::Battle, 0, true, "11", true},
    };
    for (const auto& each : cases) {
        const Standing standing = standingOf(each.ranking, *each.bands, each.rank);
        EXPECT_EQ(standing.ranked, each.ranked) << each.rank;
        // Compares keys as optionals, so that a null band is matched against an empty expectation
        // without being dereferenced.
        EXPECT_EQ(standing.band ? std::optional{standing.band->key} : std::nullopt, each.band) << each.rank;
        EXPECT_EQ(standing.noRank, each.noRank) << each.rank;
    }
    EXPECT_EQ(standingOf(Ranking::Power, bandsOf(Ranking::Power, {}), 3).band, nullptr);
    EXPECT_EQ(standingOf(Ranking::Battle, bandsOf(Ranking::Battle, {}), 3).band, nullptr);
}

TEST(Plunder, TiersComeInOrderAndUnknownStatesLeaveTheLayout) {
    // Sorts by tier, with 11 before 12 inside tier 1. Tier 77 is kept at the end, as dropping
    // tiers without a rule is not done here.
    const auto ordered = plunder::inTierOrder({{.id = 31, .rewardId = 3},
                                               {.id = 11, .rewardId = 1},
                                               {.id = 21, .rewardId = 2},
                                               {.id = 12, .rewardId = 1},
                                               {.id = 99, .rewardId = 77}});
    std::vector<Long> ids;
    for (const auto& each : ordered)
        ids.push_back(each.id);
    EXPECT_EQ(ids, (std::vector<Long>{11, 12, 21, 31, 99}));
    EXPECT_EQ(plunder::lookOf(0), plunder::TierLook::Waiting);
    EXPECT_EQ(plunder::lookOf(1), plunder::TierLook::Claimable);
    EXPECT_EQ(plunder::lookOf(2), plunder::TierLook::Claimed);
    // States other than 0, 1 and 2 give no look at all, on either side of the range.
    EXPECT_EQ(plunder::lookOf(3), std::nullopt);
    EXPECT_EQ(plunder::lookOf(-1), std::nullopt);
}

}  // namespace
}  // namespace qf::rankings
