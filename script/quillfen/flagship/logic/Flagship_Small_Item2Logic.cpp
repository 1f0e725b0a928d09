/*
 * Draws a small flagship card through showSmallCard, with null for an empty slot at set-up and
 * whenever the host clears it, and hands taps to an optional handler.
 */
#include "script/quillfen/flagship/logic/Flagship_Small_Item2Logic.h"

#include "script/quillfen/flagship/model/CardLook.h"

namespace qf {

void Flagship_Small_Item2Logic::setView() {
    showSmallCard({view->bg, view->icon, view->lv, view->all_xin()}, nullptr);
}

void Flagship_Small_Item2Logic::updateView(const Shared<HeroRecord>& hero) {
    showSmallCard({view->bg, view->icon, view->lv, view->all_xin()}, hero.get());
    view->Text_1->setText(hero ? hero->name : std::string{});
}

void Flagship_Small_Item2Logic::onBgClick() {
    if (clickHandler_) clickHandler_(*this);
}

}  // namespace qf
