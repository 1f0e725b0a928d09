/*
 * Lets the player page through flagships and applies the one on show. updateView notes the fleet's
 * ships and their weight, then builds the carousel; paging keeps heroId_ equal to the page shown,
 * and onButton_confirmClick acts on it. Without known ships the choice goes to the editor as a
 * pending fleet. Otherwise a composition is sent, after a question if the ships are too heavy for
 * the new flagship.
 */
#include "script/quillfen/army/logic/Army_selectFlagShipLogic.h"

#include <algorithm>

#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/army/logic/Army_createLogic.h"
#include "script/quillfen/army/model/FleetStacks.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/stores/HeroRecord.h"
#include "script/stores/TemplateRecord.h"

namespace qf {
namespace {

constexpr double kCardScale = 0.55;
constexpr double kStartDelay = 1.0 / 30;

}  // namespace

void Army_selectFlagShipLogic::setView() {
    view->Image_shipBg->setY(l_global->HOME_BOTTOM_HEIGHT);
    view->Panel_1->setVisible(false);
}

void Army_selectFlagShipLogic::updateView(const FleetSlotArgs& slot) {
    heroId_ = slot.heroId;
    curTonnage_ = 0;
    // Without an id, or with a fleet that the store lacks, soldiers_ stays unset, and that is what
    // sends onButton_confirmClick down the pending path.
    if (slot.id) {
        if (const auto army = Tools::getArmyInfo(*slot.id, slot.kind)) {
            curTonnage_ = army->UseTonnage;
            soldiers_ = army->soldiers;
        }
    }
    buildCarousel();
}

void Army_selectFlagShipLogic::buildCarousel() {
    Panel& area = *view->ScrollView_Ship;
    carousel_ = &area.add<ScrollPageView>(
        ScrollPageView::Params{.viewRect = Rect::of(area.size()), .showCount = 2, .wiget = &area});
    carousel_->onTouch({this, &Army_selectFlagShipLogic::onCarousel});

    for (const auto& hero : Tools::getHeroListData(argu().kind)) {
        // The fleet's present flagship is not free, so it is let in by id; otherwise the picker
        // could not open on it.
        if (hero->isFree() || hero->id == heroId_) heroList_.push_back(hero);
    }
    // Largest capacity first; the stable sort keeps flagships of equal capacity in the order they
    // were listed.
    std::ranges::stable_sort(heroList_, [](const auto& a, const auto& b) { return a->tonnage > b->tonnage; });

    // Only the first card is built from its layout; the others are copies of it.
    Node* firstCard = nullptr;
    int start = 1;
    for (std::size_t i = 0; i < heroList_.size(); ++i) {
        const auto& hero = heroList_[i];
        // Pages count from 1 and the list from 0, so a flagship at index 2 starts the carousel on
        // page 3.
        if (hero->id == heroId_) start = static_cast<int>(i) + 1;
        // A tap that does nothing keeps the card from opening the flagship's details.
        const FlagshipCard card{.hero = hero, .onTap = {this, [] {}}};
        auto item = carousel_->newItem();
        Node* placed = nullptr;
        if (firstCard) {
            placed = &item->addChild(firstCard->clone());
            // A clone is only a copy of the nodes, so it is bound to its own hero here. The scale
            // was set on the first card before any copy was made.
            adoptPart(*placed, modules::Flagship_item, card, moduleName());
        } else {
            NewPart made = makePart(modules::Flagship_item, card);
            made.node->setScale(kCardScale);
            placed = &item->addChild(std::move(made.node));
            firstCard = placed;
        }
        placed->setAnchor({0.5, 0.5});
        placed->setPosition({});
        carousel_->addItem(std::move(item));
    }
    carousel_->reload(start);
    if (heroList_.empty()) return;
    // Page 1 means that the flagship is first or was not found. The front hero is right for both,
    // and replaces an id that is not in the list.
    if (!heroId_ || start == 1) heroId_ = heroList_.front()->id;
    after(kStartDelay, [this, start] {
        carousel_->gotoPage(start);
        updateHeroInfo(start);
    });
}

void Army_selectFlagShipLogic::onCarousel(const ScrollPageView::Event& event) {
    if (event.name == ScrollPageView::Event::Name::PageChange) updateHeroInfo(event.pageIdx);
}

void Army_selectFlagShipLogic::updateHeroInfo(int page) {
    // A page outside the list is ignored and the earlier choice kept. With three heroes, pages 1
    // to 3 pass and read indexes 0 to 2.
    if (page < 1 || page > std::ssize(heroList_)) return;
    const auto& hero = heroList_[static_cast<std::size_t>(page - 1)];
    heroId_ = hero->id;
    view->number1->setText(numberText(static_cast<double>(hero->hp)));
    view->number2->setText(numberText(hero->tonnage));
}

void Army_selectFlagShipLogic::onButton_upClick() {
    if (!carousel_) return;
    const int page = carousel_->getCurPageIdx();
    if (page <= 1) return;
    // The choice changes before the scroll, so a confirm during the movement already takes the new
    // flagship.
    updateHeroInfo(page - 1);
    carousel_->scrollPagePos(page - 1);
}

void Army_selectFlagShipLogic::onButton_downClick() {
    if (!carousel_) return;
    const int page = carousel_->getCurPageIdx();
    // On page 3 of 3, 4 is above 3 and the tap ends here.
    if (page + 1 > std::ssize(heroList_)) return;
    updateHeroInfo(page + 1);
    carousel_->scrollPagePos(page + 1);
}

void Army_selectFlagShipLogic::send(const std::vector<ShipStack>& stacks) const {
    sendComposition(
        argu().kind, l_global->isCreateArmy,
        {.id = argu().id.value_or(0), .heroId = heroId_.value_or(0), .soldiers = soldiersText(stacks)});
}

void Army_selectFlagShipLogic::onButton_confirmClick() {
    if (!heroId_) return;
    auto* editor = l_command->getLogic<Army_createLogic>(modules::Army_create);
    if (!soldiers_) {
        if (editor) editor->setArmyHeroId(*heroId_);
        close();
        return;
    }
    const auto hero = Tools::getHeroInfo(*heroId_, argu().kind);
    if (!hero) return;
    // Ships weighing 900 fit a flagship that carries 1000 and are sent unchanged; one that carries
    // 700 leads to the question.
    if (hero->tonnage >= curTonnage_) {
        send(*soldiers_);
    } else if (editor) {
        // The dialog belongs to the editor and keeps what it sends, for the picker closes now.
        const KJ_TYPE kind = argu().kind;
        const CreateArmyMessage fleet{.id = argu().id.value_or(0), .heroId = *heroId_};
        // Read now and captured by value, because the editor clears this flag when it is left.
        const bool exists = l_global->isCreateArmy;
        confirm(editor, l_lang->getClientText("NEED_UNINSTALL_FLAGSHIP"),
                [kind, fleet, exists, stacks = *soldiers_, tonnage = hero->tonnage] {
                    const auto weigh = [kind](Long templateId) -> std::optional<double> {
                        Tools::askForTemplateDateById(templateId, kind);
                        const auto design = Tools::getTemplateDateById(templateId, kind);
                        // A design that the stores lack has no known weight, and unloadSomeShips
                        // is told so by an empty result rather than a zero.
                        if (!design) return std::nullopt;
                        return design->Tonnage;
                    };
                    // Captures are const in a lambda that is not mutable, so the reduced stacks go
                    // into a copy.
                    CreateArmyMessage cut = fleet;
                    cut.soldiers = soldiersText(unloadSomeShips(stacks, tonnage, weigh));
                    sendComposition(kind, exists, cut);
                });
    }
    close();
}

}  // namespace qf
