/*
 * Names a branch's header and toggles its fold. A toggle stores the new state, swaps the arrow and
 * then tells the callback.
 */
#include "script/quillfen/task/logic/Task_Other_ItemLogic.h"

#include <fmt/format.h>

#include "script/base/language/Lang.h"

namespace qf {
namespace {

constexpr std::string_view kFoldedArrow = "image/panel/lianmengchengyuan_zhankaianniu.png";
constexpr std::string_view kOpenArrow = "image/panel/lianmengchengyuan_shouqianniu.png";

}  // namespace

void Task_Other_ItemLogic::updateView(const BranchHeaderArgs& header) {
    header_ = header;
    view->label_TeskType->setText(
        l_lang->getClientText(fmt::format("TASK_BRANCHNAME_{}", toInt(header.index))));
}

void Task_Other_ItemLogic::setItemsShow(bool open) {
    open_ = open;
    view->Image_up_down->setImage(open ? kOpenArrow : kFoldedArrow);
    // The callback arrives with updateView, so a header has to be set before the first toggle.
    header_.callback(header_.index, open);
}

}  // namespace qf
