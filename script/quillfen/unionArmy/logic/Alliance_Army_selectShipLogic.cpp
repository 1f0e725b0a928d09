/*
 * Fills one vertical carousel with flagships or with ship designs, as the slot's isHero says. For
 * flagships, heroes_ runs in step with the pages: a page change picks an entry, sets selected_ and
 * redraws the header, and confirm passes selected_ to the slot's callback. For designs, a tab sets
 * shownType_ and refills the pages, and confirm does nothing. Both ways add pages to carousel_, so
 * updateView builds it before anything else.
 */
#include "script/quillfen/unionArmy/logic/Alliance_Army_selectShipLogic.h"

#include <algorithm>
#include <array>

#include "platform/widget/Image.h"
#include "platform/widget/LoadingBar.h"
#include "platform/widget/Text.h"
#include "script/base/GlobalConfig.h"
#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/component/Theme.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/unionArmy/control/Alliance_Army_pageShipControl.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/ShipClasses.h"

namespace qf {
namespace {

constexpr double kHeaderDelay = 1.0 / 30;
constexpr double kStars = 5;

bool hasShipsAtRest(const TemplateRecord& design) {
    // A design without a count is treated as having no ships at rest.
    return design.ship.FreeNum.value_or(0) > 0;
}

/// The marker of one figure of the middle flagship against the baseline's: up where it has more, down where
/// less, none where the same.
void showChange(Image& marker, Text& label, double baseline, double selected) {
    marker.setVisible(baseline != selected);
    label.setVisible(baseline != selected);
    if (baseline == selected) return;
    const bool more = selected > baseline;
    marker.setImage(more ? "image/panel/shangshengtubiao.png" : "image/panel/xiajiangtubiao.png");
    // The label gives the size of the change and the picture its direction: 1500 against a
    // baseline of 1200 is a difference of 300 upwards, and the reverse is 300 downwards.
    label.setText(numberText(more ? selected - baseline : baseline - selected));
    label.setColor(more ? theme::kGood : theme::kBad);
}

}  // namespace

void Alliance_Army_selectShipLogic::setView() {
    view->Image_shipBg->setY(l_global->HOME_BOTTOM_HEIGHT);
    view->label_text->setVisible(false);
    for (Node* marker : {static_cast<Node*>(view->Image_changeT), static_cast<Node*>(view->label_changeT),
                         static_cast<Node*>(view->Image_changeB), static_cast<Node*>(view->label_changeB)}) {
        marker->setVisible(false);
    }
}

void Alliance_Army_selectShipLogic::updateView(const AllianceFleetSlot& slot) {
    buildCarousel();
    // The fleet's flagship is the baseline only while the store knows the fleet. Otherwise
    // baseline_ stays empty until updateHeroInfo fills it.
    if (slot.id && l_profile->army->getArmyDateWithId(*slot.id)) baseline_ = slot.heroId;
    view->Panel_1->setVisible(slot.isHero);
    view->Panel_2->setVisible(!slot.isHero);
    view->Panel_Tab->setVisible(!slot.isHero);
    if (slot.isHero) return addHeroList();
    // Opens on the first class, in the order of kOwnShipTypes, that has a design with ships at
    // rest. If none has, no tab is chosen and shownType_ stays empty.
    for (const ShipType type : kOwnShipTypes) {
        l_profile->ship->askForTemplateList(type);
        if (std::ranges::any_of(l_profile->ship->getTemplateList(type),
                                [](const auto& design) { return hasShipsAtRest(*design); })) {
            return updateTabPageViewByType(type);
        }
    }
}

void Alliance_Army_selectShipLogic::buildCarousel() {
    Node& area = *view->ScrollView_Ship;
    carousel_ =
        &area.add<ScrollPageView>(ScrollPageView::Params{.viewRect = Rect::of(area.size()),
                                                         .showCount = 1,
                                                         .direction = ScrollPageView::Direction::Vertical,
                                                         .wiget = view->ScrollView_Ship});
    carousel_->onTouch({this, &Alliance_Army_selectShipLogic::touchListener});
}

void Alliance_Army_selectShipLogic::addHeroList() {
    const auto all = l_profile->flagShip->getHeroList();
    // An empty heroId equals no id, so a slot without a flagship finds none of its own.
    const auto own = std::ranges::find_if(all, [&](const auto& hero) { return hero->id == argu().heroId; });
    // The slot's own flagship goes in even when it isn't free. The others must be free, and the
    // own one is kept out of them so that it appears once.
    if (own != all.end()) heroes_.push_back(*own);
    Records<HeroRecord> others;
    for (const auto& hero : all) {
        if (hero->isFree() && (own == all.end() || hero != *own)) others.push_back(hero);
    }
    // Higher level first, then more experience: level 12 with 50 points comes before level 11 with
    // 900. Full ties keep the store's order.
    std::ranges::stable_sort(others, [](const auto& a, const auto& b) {
        return a->level != b->level ? a->level > b->level : a->exp > b->exp;
    });
    heroes_.insert(heroes_.end(), others.begin(), others.end());
    // The first flagship counts as selected before any page change is heard. With none in the list
    // selected_ stays empty, and both the header and confirm do nothing.
    if (!heroes_.empty()) selected_ = heroes_.front()->id;
    std::vector<PageLook> looks;
    for (const auto& hero : heroes_)
        looks.push_back({.picture = hero->icon});
    addPages(looks);
    carousel_->reload(1);
    // The call reads selected_ when it runs, so a page change heard during the delay isn't undone.
    after(kHeaderDelay, [this] { updateHeroInfo(); });
}

void Alliance_Army_selectShipLogic::updateHeroInfo() {
    if (!selected_) return;
    const auto hero = l_profile->flagShip->getHeroDateWithId(*selected_);
    if (!hero) return;
    view->label_title->setText(hero->name + " Lv." + std::to_string(hero->level));
    view->label_tonValue->setText(numberText(hero->tonnage));
    view->label_VolValue->setText(numberText(hero->CombatPower));
    // The stars as a share of five: 3 stars give 3 * 100 / 5 = 60 percent.
    view->LoadingBar_2->setPercent(hero->star * 100 / kStars);
    // Without a fleet's flagship, the first one shown becomes the baseline and stays it while
    // others are browsed.
    if (!baseline_) baseline_ = selected_;
    const auto baseline =
        *baseline_ == *selected_ ? nullptr : l_profile->flagShip->getHeroDateWithId(*baseline_);
    // Against itself, or against a flagship that the store no longer holds, nothing has changed.
    const HeroRecord& against = baseline ? *baseline : *hero;
    showChange(*view->Image_changeB, *view->label_changeB, against.CombatPower, hero->CombatPower);
    showChange(*view->Image_changeT, *view->label_changeT, against.tonnage, hero->tonnage);
}

void Alliance_Army_selectShipLogic::touchListener(const ScrollPageView::Event& event) {
    // The same listener serves the ship designs, whose pages have nothing to select.
    if (event.name != ScrollPageView::Event::Name::PageChange || !argu().isHero) return;
    // Pages count from 1, so page 1 is heroes_[0]. A page outside the list is dropped before the
    // index is taken.
    if (event.pageIdx < 1 || event.pageIdx > std::ssize(heroes_)) return;
    selected_ = heroes_[static_cast<std::size_t>(event.pageIdx - 1)]->id;
    updateHeroInfo();
}

void Alliance_Army_selectShipLogic::updateTabPageViewByType(ShipType type) {
    // The buttons must stand in the order of kOwnShipTypes, since the loop pairs them by index.
    // Changing one order alone would light the wrong tab.
    const std::array tabs{view->Button_TJ, view->Button_HW, view->Button_ZJ, view->Button_MJ};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const bool own = kOwnShipTypes.at(i) == type;
        tabs.at(i)->setBright(!own);
        tabs.at(i)->setHighlighted(own);
        tabs.at(i)->setZOrder(own ? 2 : 0);
    }
    // The buttons above are set even for the class already shown, which then keeps its pages as
    // they are.
    if (shownType_ == type) return;
    shownType_ = type;
    // addPages appends, so the pages of the class shown before have to go first.
    carousel_->removeAllItems();
    addSoldiers(type);
}

void Alliance_Army_selectShipLogic::addSoldiers(ShipType type) {
    std::vector<PageLook> looks;
    l_profile->ship->askForTemplateList(type);
    for (const auto& design : l_profile->ship->getTemplateList(type)) {
        // Designs with nothing at rest get no page, so a page's number isn't the design's place in
        // the template list.
        if (hasShipsAtRest(*design)) {
            looks.push_back({.picture = picturePath("image/ship/", design->Parts_Icon),
                             .count = numberText(static_cast<double>(design->ship.FreeNum.value_or(0)))});
        }
    }
    addPages(looks);
    carousel_->reload(1);
}

void Alliance_Army_selectShipLogic::addPages(const std::vector<PageLook>& looks) {
    Node* first = nullptr;
    for (const PageLook& look : looks) {
        auto item = carousel_->newItem();
        Node* page = nullptr;
        Alliance_Army_pageShipControl* card = nullptr;
        if (first) {
            page = &item->addChild(first->clone());
            card = &adoptView<Alliance_Army_pageShipControl>(*page);
        } else {
            auto made = makeView<Alliance_Army_pageShipControl>();
            card = &made.control;
            page = &item->addChild(std::move(made.node));
            first = page;
        }
        // A copied card may still bear the first card's content, so the picture and the count's
        // visibility are set for each page.
        card->Image_Ship->setImage(look.picture);
        card->Image_numBg->setVisible(look.count.has_value());
        if (look.count) card->label_num->setText(*look.count);
        // Anchored at its middle on the item's origin, so that the scaling leaves the card centred
        // there.
        page->setAnchor({0.5, 0.5});
        page->setPosition({});
        page->setScale(carousel_->clearingScale(page->size()));
        carousel_->addItem(std::move(item));
    }
}

void Alliance_Army_selectShipLogic::onButton_confirmClick() {
    const AllianceFleetSlot& slot = argu();
    // A ship slot, a flagship slot without a callback and an empty selection all end here, with
    // the picker left open.
    if (!slot.isHero || !slot.heroCallBack || !selected_) return;
    // slot refers to this screen's own argument, so it is used before the screen closes.
    slot.heroCallBack(*selected_);
    close();
}

}  // namespace qf
