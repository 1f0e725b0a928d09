/*
 * Fills a small flagship slot from a record, empties it on null, and passes taps on if a handler
 * is set.
 */
#include "script/quillfen/flagship/logic/Flagship_Small_ItemLogic.h"

#include "script/quillfen/flagship/model/CardLook.h"

namespace qf {

void Flagship_Small_ItemLogic::setView() {
    showStars(view->all_xin(), 0);
    view->bg->setGray(true);
}

void Flagship_Small_ItemLogic::updateView(const Shared<HeroRecord>& hero) {
    showSmallCard({view->bg, view->icon, view->lv, view->all_xin()}, hero.get());
    view->Text_lv->setVisible(hero != nullptr);
    // The tag is read from the record, so an empty slot has to hide the one it may still show.
    if (hero) {
        showStatusTag(*view->Image_biaoqiansmall, hero->flag);
    } else {
        view->Image_biaoqiansmall->setVisible(false);
    }
}

void Flagship_Small_ItemLogic::onBgClick() {
    if (clickHandler_) clickHandler_(*this);
}

}  // namespace qf
