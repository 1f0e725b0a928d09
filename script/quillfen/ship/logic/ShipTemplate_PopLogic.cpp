/*
 * Lets the player choose which design in service gives way to a waiting one. updateView keeps the
 * waiting design, gathers the candidates and builds a carousel page for each. A page change
 * compares the shown candidate with the waiting design, value by value. Confirm tests the
 * replacement locally before it asks the server, and the answer either closes the window or shows
 * a refusal.
 */
#include "script/quillfen/ship/logic/ShipTemplate_PopLogic.h"

#include <array>

#include <fmt/core.h>

#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/component/ScrollPageView.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/Ship.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/ship/logic/ShipTemplate_ItemLogic.h"
#include "script/quillfen/ship/logic/Ship_ProductionLogic.h"
#include "script/quillfen/ship/model/ReplaceableDesigns.h"
#include "script/rules/ship/Shipyard.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Ship.h"

namespace qf {
namespace {

using Compared = double (*)(const TemplateRecord&);

/// The thirteen values that are compared, in the order of the blocks.
constexpr std::array<Compared, 13> kCompared{
    [](const TemplateRecord& d) { return d.Combat_Power; },
    [](const TemplateRecord& d) { return d.Hp; },
    [](const TemplateRecord& d) { return d.Store; },
    [](const TemplateRecord& d) { return d.Speed; },
    [](const TemplateRecord& d) { return d.Param[0]; },
    [](const TemplateRecord& d) { return d.Param[1]; },
    [](const TemplateRecord& d) { return d.Param[2]; },
    [](const TemplateRecord& d) { return d.Carrier_Num; },
    [](const TemplateRecord& d) { return d.Air_Defense; },
    [](const TemplateRecord& d) { return d.Anti_Missile; },
    [](const TemplateRecord& d) { return d.Armor; },
    [](const TemplateRecord& d) { return d.Shield; },
    [](const TemplateRecord& d) { return d.Air_Action; },
};

// Uses the same text keys as onRefused, so a refusal found here and one from the server draw on
// the same set of messages.
void toast(ReplaceResult result, SHOWTYPE style) {
    l_QvTipsLabel->alert(
        l_lang->getClientText(fmt::format("ACTIVE_SOLDIER_TEMPLATE_RESULT_{}", toInt(result))), style);
}

}  // namespace

void ShipTemplate_PopLogic::setView() {
    const double bottomBar = l_global->HOME_BOTTOM_HEIGHT;
    node().setY(bottomBar);
    view->Image_selectShipBg->setHeight(view->Image_selectShipBg->size().height - bottomBar);
    // The markers stay hidden until the first comparison, so no gain or loss shows before there is
    // a design to compare.
    for (Node* marker : view->all_Node()) {
        marker->setVisible(false);
    }
}

void ShipTemplate_PopLogic::updateView(const TemplateRecord& waiting) {
    waiting_ = waiting;
    l_profile->ship->askForTemplateList(ShipType{waiting_.shipType});
    candidates_ = replaceableDesigns(l_profile->ship->getTemplateList(ShipType{waiting_.shipType}));
    // Closing here leaves carousel_ null, which chosen() and the arrow buttons allow for.
    if (candidates_.empty()) {
        l_QvTipsLabel->alert(l_lang->getClientText("No_Free_ShipTemplate"));
        close();
        return;
    }

    const Size area = view->ScrollView_Ship->size();
    auto& carousel = view->ScrollView_Ship->add<ScrollPageView>(
        ScrollPageView::Params{.viewRect = Rect{0, 0, area.width, area.height},
                               .showCount = 1,
                               .direction = ScrollPageView::Direction::Vertical,
                               .wiget = view->ScrollView_Ship});
    carousel_ = &carousel;
    carousel.onTouch({this, [this](const ScrollPageView::Event& event) {
                          if (event.name == ScrollPageView::Event::Name::PageChange) updateInfo();
                      }});
    // Pages are added in the order of candidates_, so page 1 is place 0; chosen() depends on this.
    for (const auto& design : candidates_) {
        auto item = carousel.newItem();
        auto [card, control] = makeView<ShipTemplate_ItemControl>(design);
        card->setAnchor(anchors::kCenter);
        card->setPosition({0, 0});
        card->setScale(carousel.clearingScale(card->size()));
        item->addChild(std::move(card));
        carousel.addItem(std::move(item));
    }
    carousel.reload(1);
    // The first comparison waits until the carousel has had time to settle on its first page.
    after(kFillInterval, [this] {
        carousel_->gotoPage(1);
        updateInfo();
    });
}

// Returns the candidate on the current page, or null if there is no carousel or the page is out of
// range. A page index of 0 wraps to a huge unsigned value and so fails the range check too. The
// pointer belongs to candidates_ and must not outlive it.
const TemplateRecord* ShipTemplate_PopLogic::chosen() const {
    if (!carousel_) return nullptr;
    const auto page = static_cast<std::size_t>(carousel_->getCurPageIdx() - 1);
    return page < candidates_.size() ? candidates_[page].get() : nullptr;
}

void ShipTemplate_PopLogic::updateInfo() {
    const TemplateRecord* design = chosen();
    if (!design) return;
    const auto markers = view->all_Node();
    const std::array values{view->Text_Number_1,  view->Text_Number_2,  view->Text_Number_3,
                            view->Text_Number_4,  view->Text_Number_5,  view->Text_Number_6,
                            view->Text_Number_7,  view->Text_Number_8,  view->Text_Number_9,
                            view->Text_Number_10, view->Text_Number_11, view->Text_Number_12,
                            view->Text_Number_13};
    // Two texts for each compared value, the gain first and then the loss. This order, that of the
    // numbers above and that of kCompared must agree, so a new value needs an entry at the same
    // place in each, along with two more markers.
    const std::array<Text*, 26> differences{
        view->Text_Float_1,  view->Text_Float_2,  view->Text_Float_3,  view->Text_Float_4,
        view->Text_Float_5,  view->Text_Float_6,  view->Text_Float_7,  view->Text_Float_8,
        view->Text_Float_9,  view->Text_Float10,  view->Text_Float_11, view->Text_Float_12,
        view->Text_Float_13, view->Text_Float_14, view->Text_Float_15, view->Text_Float_16,
        view->Text_Float_17, view->Text_Float_18, view->Text_Float_19, view->Text_Float_20,
        view->Text_Float_21, view->Text_Float_22, view->Text_Float_23, view->Text_Float_24,
        view->Text_Float_25, view->Text_Float_26};
    // Here mine is the design in service and theirs the waiting one. Block 3 uses markers 6 and 7:
    // with speeds of 10 and 12, marker 6 appears and its text reads +2. With equal values both
    // markers are hidden, so a text left from an earlier page does not show.
    for (std::size_t block = 0; block < kCompared.size(); ++block) {
        const double mine = kCompared[block](*design);
        const double theirs = kCompared[block](waiting_);
        values[block]->setText(numberText(mine));
        const std::size_t lower = 2 * block;
        markers[lower]->setVisible(mine < theirs);
        markers[lower + 1]->setVisible(mine > theirs);
        // The waiting design's gain or loss, signed, so that it does not read as a value of its own.
        if (mine < theirs) differences[lower]->setText("+" + numberText(theirs - mine));
        if (mine > theirs) differences[lower + 1]->setText("-" + numberText(mine - theirs));
    }
}

void ShipTemplate_PopLogic::onButton_upClick() {
    // The arrows stop at the first and last page instead of going round.
    if (carousel_ && carousel_->getCurPageIdx() > 1)
        carousel_->gotoPage(carousel_->getCurPageIdx() - 1, true);
}

void ShipTemplate_PopLogic::onButton_downClick() {
    if (carousel_ && carousel_->getCurPageIdx() < carousel_->getPageCount())
        carousel_->gotoPage(carousel_->getCurPageIdx() + 1, true);
}

void ShipTemplate_PopLogic::onButton_confirmClick() {
    const TemplateRecord* design = chosen();
    if (!design) return;
    const bool yardFree = l_profile->queue->getQueueIsFree(yardQueue(ShipType{waiting_.shipType}));
    const double crystal = static_cast<double>(l_profile->city->getCityData().resourceA);
    // An empty result means that no rule stands in the way, and only then is the server asked. The
    // checks need the state of the yard queue for this class and the current stock of resourceA.
    if (const auto refusal = replaceRefusal(waiting_, *design, yardFree, crystal)) {
        toast(*refusal, SHOWTYPE::DOWN);
        return;
    }
    // The old id is that of the design in service on the shown page, and the new id that of the
    // waiting design; swapped, they would ask for the reverse.
    ask(CG_ACTIVE_SOLDIER_TEMPLATE, {.oldId = design->id, .newId = waiting_.id},
        &ShipTemplate_PopLogic::onAddResult, &ShipTemplate_PopLogic::onRefused);
}

// The window stays open after a refusal, so another design can be chosen.
void ShipTemplate_PopLogic::onRefused(const Refusal& refusal) {
    toastRefusal("ACTIVE_SOLDIER_TEMPLATE_RESULT_", refusal);
}

void ShipTemplate_PopLogic::onAddResult() {
    // The production screen need not be open; without it, the message and the closing below still
    // follow.
    if (auto* production = l_command->getLogic<Ship_ProductionLogic>(modules::Ship_Production)) {
        if (const TemplateRecord* design = chosen()) {
            YardDesign shown;
            static_cast<TemplateRecord&>(shown) = *design;
            production->updateView(shown);
        }
    }
    toast(ReplaceResult::Replaced, SHOWTYPE::UP);
    close();
}

}  // namespace qf
