/*
 * Fills the list of gift boxes, counts each one down and sends the claims. The rows are built from
 * the union store's gift list, and rows_ remembers each row's container by gift id. A box whose
 * time runs out calls back to the panel, which takes out that one row. An accepted claim asks for
 * the list again instead, and the answer to that rebuilds all the rows.
 */
#include "script/quillfen/union/logic/Alliance_BoxLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/Countdown.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Gift.h"
#include "script/network/server2client/Gift.h"
#include "script/quillfen/union/logic/AllianceBox_ItemLogic.h"
#include "script/quillfen/union/model/ShopLines.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

void toastClaim(const std::string& code) {
    l_QvTipsLabel->alert(l_lang->getResultText("CG_REQUEST_LEAGUE_GIFT_", code));
}

}  // namespace

void Alliance_BoxLogic::setView() {
    l_framework->setPanelSize(*view);
    view->listView_bag->setShowScrollBar(true);
    rows_.clear();
}

void Alliance_BoxLogic::requestMsg() {
    l_msgSender->sendMessage(CG_REQUEST_LEAGUE_GIFT_LIST);
}

void Alliance_BoxLogic::addSlot() {
    // The store has merged the list by the time this runs. The home screen's bars ask for it too.
    redrawOn(&Alliance_BoxLogic::fill, CG_REQUEST_LEAGUE_GIFT_LIST);
    hear(CG_REQUEST_LEAGUE_GIFT, &Alliance_BoxLogic::onClaimed, &Alliance_BoxLogic::onRefused);
    hear(CG_KILLBOSS_LEAGUE_GIFT, &Alliance_BoxLogic::onClaimed, &Alliance_BoxLogic::onRefused);
}

void Alliance_BoxLogic::fill() {
    ListView& list = *view->listView_bag;
    list.removeAllChildren();
    // Emptied together with the list, so that no id leads to a container of the previous fill.
    rows_.clear();
    fillStaggered(list, l_profile->union_->getGiftList(),
                  {this, [this](const Shared<UnionGiftRecord>& gift) {
                       auto& row = addRecordRow<AllianceBox_ItemControl>(
                           *view->listView_bag, gift->id,
                           {.gift = gift, .onExpired = {this, &Alliance_BoxLogic::removeExpired}});
                       // The row's parent is kept, since the container has to leave the list along
                       // with the row. The pointer is weak, so the map does not keep a removed row
                       // alive.
                       rows_[gift->id] = row.node().parent();
                   }});
}

void Alliance_BoxLogic::removeExpired(Long giftId) {
    const auto row = rows_.find(giftId);
    // An id without a row is ignored, so a second call for the same gift does nothing.
    if (row == rows_.end()) return;
    // Copied before the erase, which makes the iterator invalid.
    const Weak<Node> container = row->second;
    rows_.erase(row);
    if (container) container->remove();
    view->listView_bag->refreshView();
}

void Alliance_BoxLogic::onClaimed(const CommonResultMsgMessage& answer) {
    toastClaim(answer.result);
    l_msgSender->sendMessage(CG_REQUEST_LEAGUE_GIFT_LIST);
}

// A refusal shows its code but does not ask for the list again, unlike an accepted claim; a lost
// link shows nothing here.
void Alliance_BoxLogic::onRefused(const Refusal& refusal) {
    if (!refusal.linkLost()) toastClaim(refusal.result);
}

bool isBossKillGift(int giftId) {
    const auto& gifts = l_cfg2profile->gift_Gift;
    for (const int row : gifts.sortedIds()) {
        // The first match decides, even if a later row names the same chest with another type: if
        // rows 3 and 7 both do, row 3 answers.
        if (gifts.getChestID<int>(row) == giftId) return gifts.getGiftType<int>(row) == kBossKillGift;
    }
    // An item that no row names as its chest counts as an ordinary box.
    return false;
}

void AllianceBox_ItemLogic::updateView(const GiftBoxFill& fill) {
    fill_ = fill;
    const Shared<UnionGiftRecord>& gift = fill_.gift;
    if (!gift) return;
    view->image_icon->setImage(Profile_Item::getItemIcon(gift->giftId));
    view->label_name->setText(gift->name);
    // A gift without a count gets an empty text, not a 0.
    view->Text_peonum->setText(gift->getCount ? std::to_string(*gift->getCount) : std::string{});
    // Exactly 0 seconds left already counts as run out. No countdown starts then, and so this row
    // reports no expiry.
    if (l_profile->role->secondsUntil(gift->validTime) <= 0) return;
    // A clock's figures keep their places, and each second is written without laying out the text again.
    view->Text_time->setEvenDigits(true);
    scheduleTime();
}

// Needs a gift in fill_, which updateView has checked before it calls this; the pointer is read
// here without a check.
void AllianceBox_ItemLogic::scheduleTime() {
    const Long validTime = fill_.gift->validTime;
    // The box goes at the tick that finds its last second begun, not a second later at 0.
    countDown(
        *view->Text_time, [validTime] { return l_profile->role->secondsUntil(validTime); },
        {this, [this] { fill_.onExpired(fill_.gift->id); }}, StringUtil::writeShortDuration, kLastSecond);
}

void AllianceBox_ItemLogic::onButton_1Click() {
    const Shared<UnionGiftRecord>& gift = fill_.gift;
    if (!gift) return;
    if (isBossKillGift(gift->giftId))
        return l_msgSender->sendMessage(CG_KILLBOSS_LEAGUE_GIFT, {.id = gift->id});
    l_msgSender->sendMessage(CG_REQUEST_LEAGUE_GIFT, {.id = gift->id});
}

}  // namespace qf
