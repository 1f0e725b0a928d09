/*
 * Turns the sheets of the power and battle rankings into bands and draws these as list rows or
 * reward slots. The two sheets differ only in their column names, so columnsOf picks the names and
 * the rest of the reading is shared. The order of the bands, the choice of mark and the test for a
 * held reward are left to the rankings model.
 */
#include "script/quillfen/activity/logic/RankingSheets.h"

#include <array>

#include <fmt/format.h>

#include "platform/widget/ListView.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/activity/logic/PacksFit_itemLogic.h"
#include "script/quillfen/activity/logic/RewardSlot.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

using rankings::Band;
using rankings::Ranking;

namespace {

/// The column names of the two sheets.
struct Columns {
    const SheetAccessor& sheet;
    const char* first;
    const char* last;
    const char* total;
    const char* lowest;
    // This and count are patterns, not whole names: the braces take the slot's number.
    const char* item;
    const char* count;
};

// The braces fill Columns by position, so the names must keep the order of its fields: the
// rankdown column goes to first and the rankup column to last. Any ranking but Power reads the
// battle sheet.
Columns columnsOf(Ranking ranking) {
    if (ranking == Ranking::Power) {
        return {l_cfg2profile->iOSactivity_Powerank,
                "power_rankdown",
                "power_rankup",
                "power_total",
                "power_lowest",
                "powerank_item{}",
                "powerank_num{}"};
    }
    return {l_cfg2profile->iOSactivity_Battlerank,
            "battler_rankdown",
            "battler_rankup",
            "battle_total",
            "battle_lowest",
            "battlerank_item{}",
            "battlerank_num{}"};
}

// The limits and the counts are kept twice, as numbers and as the sheet's own text, so that a
// label can show what the sheet says without formatting the number again.
Band bandOf(const Columns& columns, const std::string& key) {
    const SheetAccessor& sheet = columns.sheet;
    Band band{.key = key,
              .first = sheet.numberAt(key, columns.first),
              .last = sheet.numberAt(key, columns.last),
              .firstText = std::string{sheet.textAt(key, columns.first)},
              .lastText = std::string{sheet.textAt(key, columns.last)},
              .total = std::string{sheet.textAt(key, columns.total)},
              .lowest = std::string{sheet.textAt(key, columns.lowest)}};
    for (int i = 1; i <= rankings::kSlots; ++i) {
        // The pattern is chosen while the program runs, so fmt cannot check it at compile time and
        // needs fmt::runtime. For the power ranking, slot 2 becomes powerank_item2 and is stored
        // in slots[1].
        const std::string item = fmt::format(fmt::runtime(columns.item), i);
        const std::string count = fmt::format(fmt::runtime(columns.count), i);
        band.slots[static_cast<std::size_t>(i - 1)] = {sheet.numberAt(key, item), sheet.numberAt(key, count),
                                                       std::string{sheet.textAt(key, count)}};
    }
    return band;
}

void showMark(Ranking ranking, const Band& band, int position, PacksFit_itemControl& row) {
    const rankings::Mark mark = rankings::markOf(ranking, band, position);
    using Shown = PacksFit_itemControl::Mark;
    // In the order of rankings::Mark.
    constexpr std::array kShown{Shown::First, Shown::Second, Shown::Third, Shown::Badge};
    // The mark's value is the index, so a new mark in the model needs an entry at the same place
    // in kShown.
    row.show(kShown[static_cast<std::size_t>(mark)]);
    if (mark == rankings::Mark::Badge) row.Text_3->setText(rankings::badgeText(ranking, band));
}

}  // namespace

rankings::Bands readBands(Ranking ranking) {
    const Columns columns = columnsOf(ranking);
    std::vector<Band> bands;
    // The bands are collected in the order of the sheet's keys; bandsOf puts them in the order of
    // the list.
    for (const std::string& key : columns.sheet.getKeyList())
        bands.push_back(bandOf(columns, key));
    return rankings::bandsOf(ranking, std::move(bands));
}

void showBandRewards(Ranking ranking, const Band* band,
                     const std::array<Packsios_itemControl*, rankings::kSlots>& slots) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The null test comes first, so a missing band is never read and leaves every slot hidden.
        const bool held = band && rankings::holdsReward(ranking, band->slots[i]);
        // Hidden before anything is drawn, so a slot without a reward does not keep an earlier
        // one; showReward turns it on again when the item is known.
        slots[i]->node().setVisible(false);
        if (held) showReward(*slots[i], band->slots[i].itemId, band->slots[i].countText);
    }
}

// The list is not cleared here; a caller that redraws must empty it first, as Packscopy_ios1Logic
// does.
void listBands(Ranking ranking, const rankings::Bands& bands, Node& list) {
    int position = 0;
    for (const Band& band : bands.ordered) {
        auto& row = addView<PacksFit_itemControl>(list, PacksFitRow{ranking, band});
        // Positions count from 1: the increment comes before the call, so the first band is marked
        // as 1.
        showMark(ranking, band, ++position, row);
    }
}

}  // namespace qf
