// The home screen's online-gift and month-card buttons.
#include <algorithm>

#include "script/base/enum/Enum_Item.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/Countdown.h"
#include "script/component/Slide.h"
#include "script/component/SystemConfig.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Activity.h"
#include "script/network/client2server/Gift.h"
#include "script/quillfen/home/logic/HomeMainLogic.h"
#include "script/quillfen/home/model/HomeGeometry.h"
#include "script/quillfen/home/model/OnlineGift.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

// Marks the label as ready to claim; updateTimepacks sets it back to white for the next gift.
constexpr Color kClaimColor{0, 254, 18};

}  // namespace

void HomeMainLogic::setOnLineGift() {
    // Taken before and after, so that the column is laid out again only if one of the two has
    // appeared or gone. A new due time alone moves nothing.
    const auto look = [this] { return std::pair{view->timepacks->visible(), view->giftReady->visible()}; };
    const auto before = look();

    // A countdown still running for the previous gift would go on writing into the label and
    // announce the wrong one as ready.
    stopCountDown(*view->timetext);
    l_profile->packs->askForOnLineGift();
    const auto gift = l_profile->packs->getOnLineGift();
    if (const auto dueTime = gift ? onlineGiftDueTime(*gift) : std::nullopt) {
        updateTimepacks(*dueTime);
    } else {
        view->giftReady->setVisible(false);
        view->timetext->setVisible(false);
    }
    if (look() != before) resetButtonSoon();
}

void HomeMainLogic::updateTimepacks(Long dueTime) {
    // Kept for onTimepacksClick, which compares it with the server's clock.
    giftDueTime_ = dueTime;
    view->timepacks->setVisible(true);
    view->timetext->setVisible(true);
    view->timetext->setColor(SystemConfig::WHITE_COLOR3B);
    view->giftReady->setVisible(false);
    // The remaining time is worked out anew from the due time at each call, not counted down from
    // a start value, so it follows corrections of the clock.
    countDown(*view->timetext, [dueTime] { return l_profile->role->secondsUntil(dueTime); },
              {this, &HomeMainLogic::showGiftReady});
}

void HomeMainLogic::showGiftReady() {
    view->giftReady->setVisible(true);
    view->timetext->setColor(kClaimColor);
    view->timetext->setText(l_lang->getClientText("GET_ONLINE_GIFT_BUTTON"));
}

void HomeMainLogic::onTimepacksClick() {
    if (giftDueTime_ >= l_profile->role->getCurTimestamp()) {
        return l_QvTipsLabel->alert(l_lang->getClientText("CG_USE_ONLINE_GIFT_TIME"), SHOWTYPE::DOWN);
    }
    // Hidden before the answer comes, so the same gift cannot be pressed twice, and before the
    // slide, so that the buttons after it close the gap.
    view->timepacks->setVisible(false);
    slideColumn(columnX(true), kSlowSlide);
    l_audioUtils->playEffect(sounds::kButton);
    l_msgSender->sendMessage(CG_USE_ONLINE_GIFT);
}

void HomeMainLogic::onGiftClaimed() {
    l_profile->packs->askForOnLineGift();
    // The store is read before the next gift is requested in the callback below, whose answer then
    // redraws the button through setOnLineGift.
    const auto gift = l_profile->packs->getOnLineGift();
    // A success for a gift that is not left, which no claim can have asked for, hands out nothing.
    const auto chest = gift ? onlineGiftChest(*gift) : std::nullopt;
    if (!chest) return;
    // Owned by the store: were the request lost with this screen, the claimed gift would be offered again.
    l_QvTipsLabel->playRewardEffect({{.itemId = *chest}},
                                    {l_profile->packs, [] { l_msgSender->sendMessage(CG_GET_ONLINE_GIFT); }});
}

void HomeMainLogic::onMonthCards(const GetMonthCardsBackMessage& message) {
    // The first card not yet received is the one on offer: with the marks 1, 0, 0 it is the
    // second. If none is left, the button goes and the others move up.
    const auto unclaimed = std::ranges::find(message.list, 0, &WireMonthCard::isReceived);
    view->codebtn->setVisible(unclaimed != message.list.end());
    if (unclaimed == message.list.end()) return resetButtonSoon();
    // The later answer to a claim does not say which card it was for, so the type is kept for
    // onCardResult.
    monthCardType_ = unclaimed->cardType;
    slideColumn(columnX(true), 0);
}

void HomeMainLogic::onCodebtnClick() {
    l_audioUtils->playEffect(sounds::kButton);
    l_msgSender->sendMessage(CG_GET_RECHARGE_REWARD,
                             {.rewardType = GetRechargeRewardMessage::kMonthCardReward});
}

void HomeMainLogic::onCardResult(bool granted) {
    if (!granted) return l_QvTipsLabel->alert(l_lang->getClientText("CG_GET_REWARD_ALREADY"), SHOWTYPE::DOWN);
    // The new list arrives later, so monthCardType_ still names the claimed card when the reward
    // is looked up below.
    ask(CG_GET_MONTH_CARDS, &HomeMainLogic::onMonthCards);
    l_QvTipsLabel->playRewardEffect(
        {{.rtype = toInt(AwardType::Award2),
          .num = l_cfg2profile->recharge_recharge_num.getDailyStone(monthCardType_)}});
}

}  // namespace qf
