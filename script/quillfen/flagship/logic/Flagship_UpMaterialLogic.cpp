/*
 * Lets the player mark flagships in a filtered, sorted list and returns their ids. pickable()
 * makes the ids, fillStaggered hands them to addCard, and each card reports its taps to onCardTap.
 * That method edits selected_, which decides what is marked; the image on a card only mirrors it.
 * The opener hears nothing until onButton_6Click.
 */
#include "script/quillfen/flagship/logic/Flagship_UpMaterialLogic.h"

#include <algorithm>
#include <tuple>

#include "script/base/language/Lang.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/flagship/logic/Flagship_itemLogic.h"
#include "script/quillfen/flagship/model/CardLook.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"

namespace qf {
namespace {}  // namespace

std::vector<Long> pickable(const MaterialPick& pick) {
    std::vector<Long> ids;
    if (!l_profile->flagShip->hasHeroList()) return ids;
    Records<HeroRecord> heroes = l_profile->flagShip->getHeroList();
    // Without listAll only free flagships stay; those in ignore go in either case.
    std::erase_if(heroes, [&](const Shared<HeroRecord>& hero) {
        return (!pick.listAll && !hero->isFree()) || std::ranges::count(pick.ignore, hero->id) > 0;
    });
    // Tuples compare from the left: type 1 with 5 stars comes before type 2 with 1 star, and level
    // decides only between equal type and stars. Full ties keep the profile's order.
    std::ranges::stable_sort(heroes, [](const auto& a, const auto& b) {
        return std::tuple{static_cast<int>(a->heroType), a->star, a->level} <
               std::tuple{static_cast<int>(b->heroType), b->star, b->level};
    });
    for (const auto& hero : heroes) {
        ids.push_back(hero->id);
    }
    return ids;
}

void Flagship_UpMaterialLogic::updateView(const MaterialPick& pick) {
    // The opener's marks, of flagships still held.
    for (const Long id : pick.selectedShip) {
        // A repeated id is taken once, or it would use up room under max twice.
        if (l_profile->flagShip->getHeroDateWithId(id) && !isMarked(id)) selected_.push_back(id);
    }
    view->listView_bag->setShowScrollBar(true);
    fillStaggered(*view->listView_bag, pickable(pick), {this, &Flagship_UpMaterialLogic::addCard});
}

bool Flagship_UpMaterialLogic::isMarked(Long heroId) const {
    return std::ranges::count(selected_, heroId) > 0;
}

void Flagship_UpMaterialLogic::addCard(const Long& heroId) {
    // The fill holds ids: a flagship used up meanwhile is skipped, and one changed is drawn as it now is.
    const auto hero = l_profile->flagShip->getHeroDateWithId(heroId);
    if (!hero) return;
    view->tishi_1->setVisible(false);
    ListView& list = *view->listView_bag;
    // Counted per card drawn, so a skipped flagship leaves no gap in the rows.
    const std::size_t index = cards_++;
    const FlagshipCard fill{.hero = hero, .onTap = {this, &Flagship_UpMaterialLogic::onCardTap}};
    Flagship_itemControl* card = nullptr;
    if (firstCard_) {
        card = &adoptView<Flagship_itemControl>(addCardToRows(list, index, firstCard_->clone()), fill);
    } else {
        auto made = makeView<Flagship_itemControl>(fill);
        card = &made.control;
        firstCard_ = &addCardToRows(list, index, std::move(made.node));
    }
    // A copy of the first card carries its mark: every card takes its own from the selection.
    card->Image_59->setVisible(isMarked(heroId));
}

// A tap on a marked card takes the mark off, whatever max is. In single mode a new mark replaces
// the old one: with 7 marked, a tap on 9 leaves {9}. With max 5 and five marked, a tap on a sixth
// card only shows the limit message.
void Flagship_UpMaterialLogic::onCardTap(Flagship_itemLogic& card) {
    if (!card.fValue()) return;
    const Long id = card.fValue()->id;
    const bool single = argu().max == 1;
    if (isMarked(id)) {
        std::erase(selected_, id);
        card.view->Image_59->setVisible(false);
        lastMarked_ = nullptr;
        return;
    }
    if (single) {
        if (Flagship_itemLogic* last = lastMarked_.get()) last->view->Image_59->setVisible(false);
        selected_.clear();
    } else if (std::ssize(selected_) >= argu().max) {
        l_QvTipsLabel->alert(l_lang->getClientText("CG_LEVEL_UP_FLAGSHIP_LIMIT"), SHOWTYPE::DOWN);
        return;
    }
    selected_.push_back(id);
    card.view->Image_59->setVisible(true);
    lastMarked_ = &card;
}

void Flagship_UpMaterialLogic::onButton_6Click() {
    // Closing drops this screen's work: the handler belongs to the opener.
    const auto handler = argu().clickHandler;
    const auto chosen = selected_;
    goBack();
    // No mark is an answer too: the handler then gets an empty list.
    if (handler) handler(chosen);
}

}  // namespace qf
