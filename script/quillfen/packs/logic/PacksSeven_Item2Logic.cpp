/*
 * Shows one of the seven days as a row that opens and closes. updateView stores the day and
 * measures the bar, and both must come before expand, which reads the chest from the day and adds
 * the bar's height to that of the contents. Each change of height goes through setRowHeight; the
 * list around the row is laid out anew only later, by the tap's handler here or by the screen
 * after its first fill. A claim goes through the packs store and comes back to onClaimed or
 * onRefused.
 */
#include "script/quillfen/packs/logic/PacksSeven_Item2Logic.h"

#include "platform/widget/ListView.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/Gift.h"
#include "script/quillfen/packs/logic/PacksSeven_ItemLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Packs.h"

namespace qf {
namespace {

using Day = PacksSeven_Item2Control::Day;

// A status that is none of the three known ones gives Day::None.
Day caseOf(char status) {
    switch (status) {
        case kDayToCome: return Day::Waiting;
        case kDayToClaim: return Day::Claimable;
        case kDayClaimed: return Day::Claimed;
        default: return Day::None;
    }
}

/// The list that holds the row, which lays its rows out anew when one changes its height.
ListView* listAround(Node& row) {
    for (Node* node = row.parent(); node; node = node->parent()) {
        if (auto* list = dynamic_cast<ListView*>(node)) return list;
    }
    return nullptr;
}

}  // namespace

void PacksSeven_Item2Logic::updateView(const SevenDay& day) {
    day_ = day;
    barHeight_ = view->Node_bar->size().height;
    view->label_name->setText(Profile_Item::getItemName(sevenDayChestItem(day.giftID)));
    view->label_num->setText("");
    view->show(caseOf(day.status));
    // A claimed day leaves expanded_ at false in a new row, so the first tap opens it.
    if (day.status != kDayClaimed) expand();
}

void PacksSeven_Item2Logic::onImage_itembgClick() {
    if (expanded_) {
        collapse();
    } else {
        expand();
    }
    // The row has its new height at once, but its list is refreshed one fill interval later; a row
    // outside a list skips that.
    after(kFillInterval, [this] {
        if (ListView* list = listAround(node())) list->refreshView();
    });
}

void PacksSeven_Item2Logic::expand() {
    Node& items = *view->Node_items;
    items.removeAllChildren();
    double top = 0;
    const auto contents = sevenDayChest(day_.giftID);
    // Walked backwards because lines are stacked from 0 upwards with the bar above them: of three
    // items the third is placed at 0 and the first ends up next to the bar.
    for (auto each = contents.rbegin(); each != contents.rend(); ++each) {
        auto& line = addView<PacksSeven_ItemControl>(items, each->itemId.value_or(0));
        // Written here because the line is filled with the item id alone and knows no count.
        line.label_num->setText("x" + StringUtil::format(each->num));
        line.node().setPosition({0, top});
        top += line.node().size().height;
    }
    items.setVisible(true);
    expanded_ = true;
    // Two lines of height 40 under a bar of 60 would make the row 60 + 80 = 140.
    setRowHeight(barHeight_ + top);
}

void PacksSeven_Item2Logic::collapse() {
    view->Node_items->removeAllChildren();
    view->Node_items->setVisible(false);
    expanded_ = false;
    setRowHeight(barHeight_);
}

// Keeps the bar at the row's top edge: at the bar's own height it sits at 0, and 80 of contents
// lift it to 80.
void PacksSeven_Item2Logic::setRowHeight(double height) {
    view->Node_bar->setY(height - barHeight_);
    node().setHeight(height);
}

void PacksSeven_Item2Logic::onButton_2Click() {
    l_profile->packs->claimSevenDayGift(day_.day, {this, &PacksSeven_Item2Logic::onClaimed},
                                        {this, &PacksSeven_Item2Logic::onRefused});
}

void PacksSeven_Item2Logic::onClaimed() {
    l_QvTipsLabel->alert(l_lang->getClientText("CG_GET_GIFT_1"));
    // The contents are looked up again from the stored day, and the screen closes only through the
    // effect's callback, so the rewards are seen first.
    l_QvTipsLabel->playRewardEffect(sevenDayChest(day_.giftID), {this, [this] { close(); }});
}

void PacksSeven_Item2Logic::onRefused(const Refusal& refusal) {
    if (!refusal.linkLost()) l_QvTipsLabel->alert(l_lang->getResultText("CG_GET_GIFT_", refusal.result));
}

}  // namespace qf
