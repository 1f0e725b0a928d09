#include "script/quillfen/flagship/logic/Flagship_Small_ItemLogic.h"

#include "script/quillfen/flagship/model/CardLook.h"

namespace qf {
namespace {

constexpr std::string_view kEmptySlot = "image/panel/Army_tianjiahexin_ditu.png";
/// The picture leaves this much of the card's back around it.
constexpr double kPictureMargin = 20;
constexpr Vec2 kLevelOrigin{0, -30};
constexpr Vec2 kLevelStep{20, 0};

}  // namespace

void Flagship_Small_ItemLogic::setView() {
    showStars(view->all_xin(), 0);
    view->bg->setGray(true);
}

void Flagship_Small_ItemLogic::updateView(const Shared<HeroRecord>& hero) {
    if (!hero) {
        showEmpty();
        return;
    }
    view->bg->setGray(false);
    if (const auto back = cardBackOf(hero->heroTemplateId, 'B')) view->bg->setImage(*back);
    view->icon->setImage(hero->icon);
    const double width = view->icon->naturalSize().width;
    view->icon->setScale(width > 0 ? (view->bg->size().width - kPictureMargin) / width : 1);
    showStars(view->all_xin(), hero->star);
    showDigits(*view->lv, kLevelDigits, hero->level, kLevelOrigin, kLevelStep);
    showStatusTag(*view->Image_biaoqiansmall, hero->flag);
}

void Flagship_Small_ItemLogic::onBgClick() {
    if (clickHandler_) clickHandler_(*this);
}

void Flagship_Small_ItemLogic::showEmpty() {
    view->bg->setGray(true);
    view->icon->setImage(kEmptySlot);
    view->icon->setScale(1);
    showStars(view->all_xin(), 0);
    view->lv->removeAllChildren();
    view->Image_biaoqiansmall->setVisible(false);
}

}  // namespace qf
