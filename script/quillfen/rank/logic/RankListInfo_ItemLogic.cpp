/*
 * Fills one row of a leaderboard and opens the profile of the player in it. A row can be filled
 * again with another entry, so it remembers the group and the kind of place it shows and switches
 * nodes only when these change.
 */
#include "script/quillfen/rank/logic/RankListInfo_ItemLogic.h"

#include <utility>

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/home/Modules.h"

namespace qf {

void RankListInfo_ItemLogic::updateView(const RankRowArgs& row) {
    // Without an entry the row stays as it was, including the player that a tap opens.
    if (!row.entry) return;
    const WireRank& entry = *row.entry;
    roleId_ = entry.roleId;
    roleName_ = entry.roleName;
    // The texts are copied into those that the row has, which frees nothing of a row filled long ago.
    const RankLines lines = linesOf(row);
    view->label_p_name->rewrite(lines.first);
    // A commander in no alliance says so beside the caption, rather than leave it alone.
    const bool loner = groupOf(row.board) == RankGroup::Players && lines.second.empty();
    view->label_p_lmName->rewrite(loner ? l_lang->getClientText("NOT_TOJION_UNION") : lines.second);
    view->label_num->rewrite(std::to_string(entry.rankValue));
    showGroup(groupOf(row.board));
    showPlace(entry.rank);
}

void RankListInfo_ItemLogic::showGroup(RankGroup group) {
    // group_ starts empty, which equals no group, so the first fill always sets all three
    // captions.
    if (std::exchange(group_, group) == group) return;
    view->Text_p_10->setVisible(group == RankGroup::Players);
    view->Text_q_10->setVisible(group == RankGroup::Flagships);
    view->Text_l_10->setVisible(group == RankGroup::Alliances);
}

void RankListInfo_ItemLogic::showPlace(int rank) {
    const bool pictured = hasPlacePicture(rank);
    // Empty before the first fill, so that fill always sets the visibility.
    if (std::exchange(pictured_, pictured) != pictured) {
        view->Image_medal->setVisible(pictured);
        view->image_itembg->setVisible(pictured);
        view->textRank->setVisible(!pictured);
    }
    // Done on every fill, even when the visibility stays: going from place 1 to 2 keeps the row
    // pictured but needs another image.
    if (pictured) {
        view->image_itembg->setImage(fmt::format("image/panel/shizi_1_{}.png", rank));
    } else {
        view->textRank->rewrite(std::to_string(rank));
    }
}

void RankListInfo_ItemLogic::onImage_bgClick() {
    // The id is 0 until the row has been filled, and then there is no profile to open.
    if (roleId_ == 0) return;
    l_command->createModule(modules::Players_Info, PlayerArgs{.roleId = roleId_, .roleName = roleName_});
}

}  // namespace qf
