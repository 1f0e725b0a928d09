/*
 * Fills the two kinds of row in the history ranking, the period's start time and a player's place,
 * name and points.
 */
#include <fmt/format.h>

#include "script/base/util/AllianceTag.h"
#include "script/base/util/StringUtil.h"
#include "script/quillfen/rank/model/RankRows.h"
#include "script/quillfen/target/logic/TargetWorld_RankItemLogic.h"
#include "script/quillfen/target/logic/TargetWorld_RanktimeItemLogic.h"

namespace qf {

void TargetWorld_RanktimeItemLogic::updateView(const std::optional<WireWorldRank>& entry) {
    if (entry) view->label_name->setText(StringUtil::dateAndTime(entry->beginTime));
}

void TargetWorld_RankItemLogic::updateView(const WireWorldRank& entry) {
    view->label_name->setText(taggedName(entry.leagueShort, entry.roleName) + " ");
    view->rankScore->setText(std::to_string(entry.rankScore));
    const bool pictured = hasPlacePicture(entry.rank);
    using Place = TargetWorld_RankItemControl::Place;
    // The choice is made on each update, because a row may be a copy of one that showed the other
    // form; only the chosen form's content is written below.
    view->show(pictured ? Place::Pictured : Place::Digits);
    if (pictured) {
        view->Image_4->setImage(fmt::format("image/panel/shizi_1_{}.png", entry.rank));
    } else {
        view->Text_4->setText(std::to_string(entry.rank));
    }
}

}  // namespace qf
