#include "script/quillfen/rank/logic/RankListInfo_ItemLogic.h"

#include <fmt/format.h>

#include "script/mvc/instance/command/Command.h"
#include "script/quillfen/home/Modules.h"

namespace qf {

void RankListInfo_ItemLogic::updateView(const RankRowArgs& row) {
    entry_ = row.entry;
    const RankLines lines = linesOf(row);
    view->label_p_name->setText(lines.first);
    view->label_p_lmName->setText(lines.second);
    view->label_num->setText(std::to_string(row.entry.rankValue));
    const RankGroup group = groupOf(row.board);
    view->Text_p_10->setVisible(group == RankGroup::Players);
    view->Text_q_10->setVisible(group == RankGroup::Flagships);
    view->Text_l_10->setVisible(group == RankGroup::Alliances);
    showPlace(row.entry.rank);
}

void RankListInfo_ItemLogic::showPlace(int rank) {
    const bool pictured = hasPlacePicture(rank);
    view->Image_medal->setVisible(pictured);
    view->image_itembg->setVisible(pictured);
    view->textRank->setVisible(!pictured);
    if (pictured) {
        view->image_itembg->setImage(fmt::format("image/panel/shizi_1_{}.png", rank));
    } else {
        view->textRank->setText(std::to_string(rank));
    }
}

void RankListInfo_ItemLogic::onImage_bgClick() {
    if (entry_.roleId == 0) return;
    l_command->createModule(modules::Players_Info,
                            PlayerArgs{.roleId = entry_.roleId, .roleName = entry_.roleName});
}

}  // namespace qf
