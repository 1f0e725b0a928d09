/*
 * Lets the player choose a part and a count for one slot of the drawing board. updateView works
 * out the load that is free and the parts on offer, and builds one carousel page for each. A page
 * change runs updateInfo, which records the shown part, writes its figures and resets the counter.
 * Confirm sends the slot, the part's place in the lent list and the count back through the
 * callback.
 */
#include "script/quillfen/ship/logic/Drawing_PopLogic.h"

#include <algorithm>

#include <fmt/core.h>

#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/component/ScrollPageView.h"
#include "script/component/StaggeredFill.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/ship/logic/Drawing_ItemLogic.h"
#include "script/stores/Profile_Ship.h"

namespace qf {
namespace {

constexpr double kCarouselInset = 50;
/// The gap between a weapon's line label and its figure.
constexpr double kFigureGap = 5;

/// Sets `figure` just after the end of `label`, on its line.
void placeAfter(Node& figure, const Node& label) {
    // With a label from x 10 to 90, at y 20 and 30 high, the figure is placed at x 95 and y 35.
    const Rect line = label.bounds();
    figure.setAnchor(anchors::kLeft);
    figure.setPosition({line.right() + kFigureGap, line.y + line.height / 2});
}

}  // namespace

void Drawing_PopLogic::setView() {
    const double bottomBar = l_global->HOME_BOTTOM_HEIGHT;
    node().setY(bottomBar);
    view->Image_selectShipBg->setHeight(view->Image_selectShipBg->size().height - bottomBar);
    view->Text_1->setText("");
    view->Text_32->setText("0");
    view->Text_33->setText("0");
    view->Text_35->setText("0");
    count_.bind({.slider = view->Slider_1, .number = view->label_num}, {this, &Drawing_PopLogic::setNum});
    view->label_num->setEditListener({this, &Drawing_PopLogic::onTyped});
}

void Drawing_PopLogic::updateView(const PartPick& pick) {
    pick_ = pick;
    // The slot's own part is left out of the load taken, since the new choice replaces it. With a
    // tonnage of 100 and 60 taken by other slots, 40 is free. An overloaded board gives 0 rather
    // than a negative load.
    cansUseTonnage_ = std::max(pick_.tonnage - loadTaken(pick_.parts, pick_.own), 0.0);
    for (std::size_t index = 0; index < pick_.parts.size(); ++index) {
        // Parts counted in other slots are left out, so a part cannot fill two slots. With counts
        // 2, 0, 1, 0 and own place 2, the candidates are places 1, 2 and 3. An empty own equals no
        // index.
        if (index == pick_.own || pick_.parts[index].selectNum <= 0) candidates_.push_back(index);
    }

    const Size area = view->ScrollView_Ship->size();
    auto& carousel = view->ScrollView_Ship->add<ScrollPageView>(ScrollPageView::Params{
        .viewRect = Rect{0, kCarouselInset, area.width, area.height - 2 * kCarouselInset},
        .showCount = 1,
        .direction = ScrollPageView::Direction::Vertical});
    carousel_ = &carousel;
    carousel.onTouch({this, [this](const ScrollPageView::Event& event) {
                          if (event.name == ScrollPageView::Event::Name::PageChange) updateInfo();
                      }});
    for (const std::size_t index : candidates_) {
        auto item = carousel.newItem();
        auto [node, row] = makeView<Drawing_ItemControl>(
            {.image = picturePath("image/ship/", pick_.parts[index].part.Parts_Icon)});
        node->setAnchor(anchors::kCenter);
        node->setPosition({0, 0});
        item->addChild(std::move(node));
        carousel.addItem(std::move(item));
    }
    // Without candidates, front() below would have no element to read. No part is ever selected
    // then, and confirm does nothing.
    if (candidates_.empty()) return;

    const auto first = std::ranges::find(candidates_, pick_.own.value_or(candidates_.front()));
    // Carousel pages count from 1 and candidates_ from 0. In a candidate list of 1, 2, 3, own
    // place 2 opens on page 2; a slot without a part opens on page 1.
    const int page = static_cast<int>(first - candidates_.begin()) + 1;
    carousel.reload(page);
    after(kFillInterval, [this, page] {
        carousel_->gotoPage(page);
        updateInfo();
    });
}

void Drawing_PopLogic::updateInfo() {
    // A page index of 0 would wrap to a huge unsigned value here, and the range check below turns
    // it away along with pages past the end.
    const auto page = static_cast<std::size_t>(carousel_->getCurPageIdx() - 1);
    if (page >= candidates_.size()) return;
    // The choice is stored before the counter is reset, because setNum needs it to find the load
    // of one piece.
    selectedPart_ = candidates_[page];
    const ShipPart& part = pick_.parts[*selectedPart_].part;

    if (part.Ship_Parts_Type == PartsType::Weapon) {
        // A weapon has its level beside its name, because Text_32, which gives the level of other
        // parts, holds its period.
        showWeaponLines(part);
    } else {
        view->Text_1->setText(part.Ship_Parts_Name);
        view->Text_40->setText(numberText(part.Parts_Rank));
        view->Text_32->setText(std::to_string(part.level));
    }

    const int branch = toInt(part.Parts_Branch);
    view->Text_3->setText(
        part.Parts_Branch == PartsAttType::Air
            ? l_lang->getClientText(fmt::format("PartsAttTypeName_{}_{}", branch, part.Target))
            : l_lang->getClientText(fmt::format("PartsAttTypeName_{}", branch)));
    view->Text_33->setText(numberText(branchFigure(part)));
    view->Image_25->setImage(Profile_Ship::getPartsBranchIcon(part.Parts_Branch));

    const std::int64_t largest = largestCount(cansUseTonnage_, part.Load_Use);
    // Each part shown starts at the largest count that the free load allows, whatever count was
    // set on the page before.
    count_.reset(largest, largest);
}

void Drawing_PopLogic::showWeaponLines(const ShipPart& part) {
    view->Text_1->setText(fmt::format("{}  Lv.{}", part.Ship_Parts_Name, part.level));
    view->Text_5->setText(l_lang->getClientText("TEXT_YXMB"));
    view->Text_40->setText(l_lang->getClientText(fmt::format("Ship_Branch_Name_{}", part.Target)));
    view->Text_2->setText(l_lang->getClientText("TEXT_HHJG"));
    view->Text_32->setText(l_lang->getClientText("TEXT_HUIHE", numberText(part.Period)));
    // The figures follow their labels, whose length depends on the language, once these are laid out.
    after(kFillInterval, [this] {
        placeAfter(*view->Text_40, *view->Text_5);
        placeAfter(*view->Text_32, *view->Text_2);
    });
}

void Drawing_PopLogic::setNum(std::int64_t count) {
    if (!selectedPart_) return;
    const double load = pick_.parts[*selectedPart_].part.Load_Use * static_cast<double>(count);
    view->Text_35->setText(numberText(load));
    // The bar measures this part against the slot kind's whole tonnage, not against the free load.
    // Three pieces of 12 are 36 out of 100, even if only 40 was free.
    view->LoadingBar_1->setPercent(std::min(barPercent(load, pick_.tonnage), 100.0));
}

void Drawing_PopLogic::onTyped(EditEvent event) {
    if (event != EditEvent::Ended) return;
    // Text that is no number brings the count that stands back; any other is held within the range.
    count_.setCount(typedCount(view->label_num->text()).value_or(count_.count()));
}

// Closes without calling back, so the board keeps its counts.
void Drawing_PopLogic::onImage_selectShipBgClick() {
    close();
}

void Drawing_PopLogic::onButton_upClick() {
    const int page = carousel_ ? carousel_->getCurPageIdx() : 0;
    // A missing carousel counts as page 0, so this one test also guards the pointer.
    if (page > 1) carousel_->gotoPage(page - 1, true);
}

void Drawing_PopLogic::onButton_downClick() {
    const int page = carousel_ ? carousel_->getCurPageIdx() : 0;
    if (carousel_ && page < carousel_->getPageCount()) carousel_->gotoPage(page + 1, true);
}

void Drawing_PopLogic::onButton_confirmClick() {
    // Before the first part is shown there is nothing to confirm.
    if (!selectedPart_) return;
    // The part goes back as its place in the lent list, not as its page, because onPicked uses it
    // to index that same list.
    pick_.callBack({.slot = pick_.index, .part = *selectedPart_, .num = count_.count()});
    close();
}

}  // namespace qf
