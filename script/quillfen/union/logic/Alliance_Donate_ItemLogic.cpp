/*
 * Shows one ship design with its free ships, and a strip with a slider to choose how many to give.
 * A tap on the card opens or closes the strip by changing the row's height, and the strip's button
 * sends the chosen count.
 */
#include "script/quillfen/union/logic/Alliance_Donate_ItemLogic.h"

#include <fmt/format.h>

#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/League.h"
#include "script/quillfen/union/model/ShopLines.h"

namespace qf {
namespace {

constexpr double kIconWidth = 100;

}  // namespace

void Alliance_Donate_ItemLogic::setView() {
    view->Image_11->setVisible(false);
    count_.bind({.slider = view->Slider_1}, {this, &Alliance_Donate_ItemLogic::showCount});
}

void Alliance_Donate_ItemLogic::updateView(const ShipDonationFill& fill) {
    design_ = fill.design;
    if (!design_) return;
    view->label_name->setText(design_->templateName);
    view->label_desc->setText(design_->name);
    view->zhandouli->setText(numberText(design_->Combat_Power));
    // A missing or negative number of free ships counts as 0.
    const Long free = std::max<Long>(design_->ship.FreeNum.value_or(0), 0);
    view->label_num->setText(std::to_string(free));
    view->image_icon->setImage(picturePath("image/ship/", design_->Parts_Icon));
    const double width = view->image_icon->size().width;
    // Brings each picture to the same width: one 250 wide is scaled by 100 / 250 = 0.4. A width of
    // 0 would divide by zero, so the scale is then left alone.
    if (width > 0) view->image_icon->setScale(kIconWidth / width);
    // The upper bound also matters for the send, which narrows the count to int.
    count_.reset(std::min(free, kMostOnWire), 0);
}

void Alliance_Donate_ItemLogic::setOpen(bool open) {
    // Without this check, opening an open row would add the strip's height a second time.
    if (open == open_) return;
    open_ = open;
    view->Image_11->setVisible(open);
    // The strip hangs below the card: the row grows downwards by its height, and the card moves up over it.
    const double by = open ? kStripHeight : -kStripHeight;
    const Size size = node().size();
    node().setSize({size.width, size.height + by});
    view->image_bg->setY(view->image_bg->position().y + by);
}

void Alliance_Donate_ItemLogic::showCount(std::int64_t count) {
    view->number_2->setText(fmt::format("{}/{}", count, count_.maximum()));
}

void Alliance_Donate_ItemLogic::onButton_1Click() {
    const std::int64_t count = count_.count();
    if (!design_ || count <= 0) return;
    l_msgSender->sendMessage(CG_LEAGUESHIPCONTRIBUTE,
                             {.templateId = design_->id, .contributeNum = static_cast<int>(count)});
}

}  // namespace qf
