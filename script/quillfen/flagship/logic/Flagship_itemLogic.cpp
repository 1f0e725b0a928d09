/*
 * Draws one flagship's card and keeps it current. updateView stores the tap handler and draws the
 * record; later hero updates with the same id go through draw() again, which also replaces hero_,
 * so that a tap acts on the newest record.
 */
#include "script/quillfen/flagship/logic/Flagship_itemLogic.h"

#include <fmt/format.h>

#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/flagship/model/CardLook.h"
#include "script/stores/GuideModel.h"
#include "script/stores/signal/Signal_FlagShip.h"

namespace qf {
namespace {

constexpr Vec2 kFirstPowerDigit{70, 12};

}  // namespace

void Flagship_itemLogic::setView() {
    view->Image_59->setVisible(false);
}

void Flagship_itemLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_HERO_UPDATE, &Flagship_itemLogic::onHeroUpdate);
}

void Flagship_itemLogic::updateView(const FlagshipCard& card) {
    onTap_ = card.onTap;
    // Without a flagship the card keeps what it showed, and only the handler changes.
    if (card.hero) draw(card.hero);
}

void Flagship_itemLogic::onImage_bgClick() {
    if (!hero_) return;
    if (onTap_) {
        onTap_(*this);
        return;
    }
    l_command->reopenModule(modules::Ship_Info, hero_);
}

void Flagship_itemLogic::draw(const Shared<HeroRecord>& hero) {
    hero_ = hero;
    view->label_name->setText(hero->name);
    showDigits(*view->Image_21, kPowerDigits, wholeFigure(hero->CombatPower), kFirstPowerDigit);
    showStars(view->all_xin(), hero->star);
    showDigits(*view->lv, kLevelDigits, hero->level, kCardLevelDigit);
    // With no picture for this template, the image set before stays.
    if (const auto pad = cardBackOf(hero->heroTemplateId, 'C')) view->Image_70->setImage(*pad);
    if (const auto back = cardBackOf(hero->heroTemplateId, 'A')) view->image_bg->setImage(*back);
    showStatusTag(*view->Image_biaoqian, hero->flag);
    view->Image_icon->setImage(hero->icon);
    l_guideModel->announceRow(node(), hero->heroTemplateId, kNextFrameReportDelay);
}

void Flagship_itemLogic::onHeroUpdate(const Shared<HeroRecord>& hero) {
    // The signal carries updates of other flagships too, so ids are compared; before the first
    // draw there is nothing to match.
    if (hero && hero_ && hero->id == hero_->id) draw(hero);
}

}  // namespace qf
