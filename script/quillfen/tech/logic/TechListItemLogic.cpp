/*
 * Draws a lab's tile from a row and an open flag that arrive separately: each setter stores its
 * part and runs the same draw, so they may come in either order. A tap opens the page for the
 * row's kind and group.
 */
#include "script/quillfen/tech/logic/TechListItemLogic.h"

#include "script/quillfen/tech/logic/TechPages.h"
#include "script/quillfen/tech/model/TechPicture.h"
#include "script/stores/GuideModel.h"

namespace qf {
namespace {

constexpr double kLockScale = 1.8;

}  // namespace

void TechListItemLogic::updateView(const TechData& row) {
    row_ = row;
    draw();
    view->techname->setText(row.Tec_Type_Name);
    l_guideModel->announceRow(node(), row.techId);
}

void TechListItemLogic::showOpen(bool open) {
    open_ = open;
    draw();
}

void TechListItemLogic::draw() const {
    // Without a row there is nothing to draw; a flag set before then is kept and shows once the
    // row arrives.
    if (row_.techId == 0) return;
    view->techImage->setImage(open_ ? techPicture(row_.Tec_Icon) : "image/panel/jianchuan_suoding.png");
    view->techImage->setScale(open_ ? 1 : kLockScale);
    view->techbg->setTouchable(open_);
}

void TechListItemLogic::onTechbgClick() const {
    openTechPage(row_.Tec_Type, row_.Tec_Little_Type);
}

}  // namespace qf
