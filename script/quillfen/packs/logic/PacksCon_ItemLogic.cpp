/*
 * Fills a day's row: its number, its rewards and the picture of its state. The rewards come from
 * the seven-day sheet, in the row that day.id names, while day.day is only the number shown.
 */
#include "script/quillfen/packs/logic/PacksCon_ItemLogic.h"

#include <fmt/format.h>

#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {

void PacksCon_ItemLogic::updateView(const RechargeDay& day) {
    const auto& days = l_cfg2profile->sevenDay_SevenDay;
    const auto& items = l_cfg2profile->item_Item_Use;
    // A day of 0 or less is left blank.
    view->Text_5->setText(day.day > 0 ? std::to_string(day.day) : "");
    for (std::size_t i = 0; i < view->all_image_icon().size(); ++i) {
        const int item = days.numberAt<int>(day.id, fmt::format("Datereward_id{}", i + 1));
        // A reward that the rules do not know keeps its slot as it was.
        if (!items.hasRow(item)) continue;
        view->all_image_icon()[i]->setImage(Profile_Item::getItemIcon(item));
        view->all_Text_itemname()[i]->setText(Profile_Item::getItemName(item));
        view->all_label_num()[i]->setText(
            std::string{days.textAt(day.id, fmt::format("Datereward_num{}", i + 1))});
    }
    const auto pictures = view->all_Image_zhuangtai();
    for (std::size_t state = 0; state < pictures.size(); ++state) {
        // The state is an index into the pictures: 1 shows the second and hides the rest, and a
        // negative or too large state hides them all.
        pictures[state]->setVisible(std::cmp_equal(state, day.state));
    }
}

}  // namespace qf
