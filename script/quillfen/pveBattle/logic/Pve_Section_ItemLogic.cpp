/*
 * Draws a chapter's picture and lock, and plays the unlocking burst from the state that updateView
 * stored last.
 */
#include "script/quillfen/pveBattle/logic/Pve_Section_ItemLogic.h"

#include "platform/armature/Armature.h"
#include "script/base/util/PicturePath.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

void Pve_Section_ItemLogic::updateView(const ChapterPage& page) {
    page_ = page;
    const auto picture = l_cfg2profile->stage_main_stage.getStageImage(page.chapterId);
    view->Image_iconbg->setImage(picturePath("image/panel/", picture));
    view->suo->setVisible(page.status == 0);
}

void Pve_Section_ItemLogic::showEffect() {
    // An unknown star count also differs from 0, so no burst plays until the server has sent a
    // count.
    if (page_.status != 1 || page_.stars != 0) return;
    // Made once and replayed on later calls.
    if (!effect_) {
        auto& burst = view->Image_iconbg->parent()->add<Armature>(effectStem("zhangjie-jiesuo"));
        burst.setPosition(view->Image_iconbg->position());
        effect_ = &burst;
    }
    effect_->play("kaisuo");
}

}  // namespace qf
