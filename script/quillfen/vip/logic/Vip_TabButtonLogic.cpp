/*
 * Draws one level's tab by swapping its picture, and starts out as not chosen whenever it is given
 * a level.
 */
#include "script/quillfen/vip/logic/Vip_TabButtonLogic.h"

#include <fmt/format.h>

namespace qf {

void Vip_TabButtonLogic::updateView(const VipTabArgs& tab) {
    // Stored before mark, which builds the picture's name from tab_.vip.
    tab_ = tab;
    mark(false);
}

void Vip_TabButtonLogic::mark(bool chosen) {
    view->image_vip->setImage(fmt::format("image/panel/vip{}_wenzi_{}.png", tab_.vip, chosen ? 2 : 1));
}

}  // namespace qf
