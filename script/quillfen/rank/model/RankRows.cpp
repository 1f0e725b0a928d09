/*
 * Decides how a board's entry reads. groupOf sorts the board into one of three groups, and linesOf
 * picks the two texts by group, since the same field differs in use: param1 goes with a name into
 * taggedName for players and alliances, but is a hero id for flagships.
 */
#include "script/quillfen/rank/model/RankRows.h"

#include <fmt/format.h>

#include "script/base/util/AllianceTag.h"
#include "script/base/util/Number.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

constexpr int kPicturedPlaces = 3;

/// The flagship's name from the sheet, or "" for an id that is none of its rows.
std::string flagshipName(const std::string& templateId) {
    const auto id = toId<int>(templateId);
    if (!id) return "";
    return std::string{l_cfg2profile->hero_Hero.getHeroName(*id)};
}

}  // namespace

RankGroup groupOf(RankType board) {
    if (board == RankType::SHIP_LEVE) return RankGroup::Flagships;
    if (isAllianceBoard(board)) return RankGroup::Alliances;
    return RankGroup::Players;
}

RankLines linesOf(const RankRowArgs& row) {
    const WireRank& entry = *row.entry;
    switch (groupOf(row.board)) {
        case RankGroup::Players:
            // Without param2 the bare role name stands alone, and param1 is not used.
            if (entry.param2.empty()) return {entry.roleName, ""};
            return {taggedName(entry.param1, entry.roleName), entry.param2};
        case RankGroup::Flagships: return {flagshipName(entry.param1), entry.roleName};
        case RankGroup::Alliances: return {taggedName(entry.param1, entry.param2), entry.roleName};
    }
    return {};
}

bool hasPlacePicture(int rank) {
    // Places 1 and 3 pass, 0 and 4 do not.
    return rank >= 1 && rank <= kPicturedPlaces;
}

}  // namespace qf
