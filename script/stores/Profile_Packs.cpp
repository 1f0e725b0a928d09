/*
 * Holds the server's two gift answers until the store is cleared, and opens the seven-day screen
 * by itself when a list shows a waiting gift. An answer that is held stops further requests for
 * it.
 */
#include "script/stores/Profile_Packs.h"

#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Gift.h"
#include "script/stores/GuideModel.h"

namespace qf {

Profile_Packs::Profile_Packs() {
    listen(GC_RE_SEVENDAY_GIFTS_LIST, &Profile_Packs::setSevenDayGift);
    listen(GC_RE_ONLINE_GIFT, &Profile_Packs::setOnLineGift);
}

void Profile_Packs::clear() {
    sevenDayGifts_.reset();
    onlineGift_.reset();
    day_.reset();
    sevenDayScreenOpened_ = false;
}

void Profile_Packs::claimSevenDayGift(int day, Callback<void()> onClaimed,
                                      Callback<void(const Refusal&)> onRefused) {
    // Noted before the server answers, so the day stays noted even if the claim is refused.
    setLingQuDay(day);
    l_msgSender->ask(
        this, CG_GET_GIFT, {.day = day}, [onClaimed = std::move(onClaimed)] { onClaimed(); },
        [onRefused = std::move(onRefused)](const Refusal& refusal) { onRefused(refusal); });
}

void Profile_Packs::askForAllPacks() const {
    askForSevenDayGift();
    askForOnLineGift();
}

void Profile_Packs::askForSevenDayGift() const {
    if (!sevenDayGifts_) l_msgSender->sendMessage(CG_GET_SEVENDAY_GIFTS_LIST);
}

void Profile_Packs::askForOnLineGift() const {
    if (!onlineGift_) l_msgSender->sendMessage(CG_GET_ONLINE_GIFT);
}

void Profile_Packs::setSevenDayGift(const ReSevenDayGiftsListMessage& message) {
    sevenDayGifts_ = message.param;
    const bool giftWaits = message.param.find('1') != std::string::npos;
    // Returning here leaves the flag unset, so a list that comes during a tutorial step leaves the
    // opening to a later list.
    if (!giftWaits || sevenDayScreenOpened_ || l_guideModel->isStepRunning()) return;
    if (sevenDayGiftsShown()) return;

    // Set only when the store itself opens the screen: a list that finds it already open does not
    // use up the login's one opening.
    sevenDayScreenOpened_ = true;
    showSevenDayGifts();
}

}  // namespace qf
