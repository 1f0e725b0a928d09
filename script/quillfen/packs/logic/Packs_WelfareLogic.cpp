/*
 * Runs a panel whose two tabs share one list: the package on sale and the gifts to claim. Opening
 * it measures the layout and then shows a tab. The package tab is filled at once from the rules,
 * while the gifts tab sends a request and is filled when the answer arrives. tab_ tells a late
 * answer which tab is on show, and buyInfo_ keeps the last answer on whether the package can be
 * bought, which governs the buy button. A purchase is confirmed first, and its result comes back
 * as a message.
 */
#include "script/quillfen/packs/logic/Packs_WelfareLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Gift.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/flagship/model/CardLook.h"
#include "script/quillfen/packs/logic/P_InterstellarWelfare_Item1Logic.h"
#include "script/quillfen/packs/logic/PacksWelfare_ItemLogic.h"
#include "script/quillfen/packs/model/GiftCards.h"
#include "script/quillfen/recharge/model/Purchases.h"
#include "script/settings/PackageDefine.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

enum class TabType { Type1 = 1, Type2 };

/// The offer that is the welfare package.
constexpr std::string_view kRechargeId = "30000001";
constexpr int kOnSale = 1;
constexpr std::string_view kGiftsBackground = "image/panel/xingjifuli_qianlan_di.png";
constexpr std::string_view kPackageBackground = "image/panel/xingjifuli_qianlan_di2.png";
constexpr std::string_view kGoldIcon = "image/icon/zhuanshi.png";

}  // namespace

void Packs_WelfareLogic::setView() {
    view->ListView_2->setShowScrollBar(true);
}

void Packs_WelfareLogic::requestMsg() {
    l_msgSender->sendMessage(CG_CAN_BUY_GALAXY_BAG);
}

void Packs_WelfareLogic::addSlot() {
    hear(CG_CAN_BUY_GALAXY_BAG, &Packs_WelfareLogic::onCanBuy);
    hear(CG_REQUEST_GALAXY_GIFT_LIST, &Packs_WelfareLogic::onGiftList);
    hear(CG_REQUEST_GALAXY_GIFT, &Packs_WelfareLogic::onGiftClaimed, &Packs_WelfareLogic::onGiftRefused);
    // Never sent by this client: the server says so of a purchase on its own.
    hear(CG_BUY_GALAXY_BAG, &Packs_WelfareLogic::onPackageBought, &Packs_WelfareLogic::onPackageRefused);
}

void Packs_WelfareLogic::updateView(const std::optional<int>& tab) {
    // The measures must be taken before showTab, since fitList works from them and changes the
    // very sizes they are read from.
    listSize_ = view->ListView_2->size();
    frameSize_ = view->Image_54->size();
    frameY_ = view->Image_54->position().y;
    buttonHeight_ = view->Button_LQ->size().height + view->ListView_2->spacing();
    // Anything but the second tab, no argument included, opens the first.
    showTab(tab == toInt(TabType::Type2) ? toInt(TabType::Type2) : toInt(TabType::Type1));
}

void Packs_WelfareLogic::onButton_16Click() {
    showTab(toInt(TabType::Type1));
}

void Packs_WelfareLogic::onButton_17Click() {
    showTab(toInt(TabType::Type2));
}

void Packs_WelfareLogic::showTab(int tab) {
    const bool gifts = tab == toInt(TabType::Type2);
    view->Button_16->setBright(gifts);
    view->Button_16->setHighlighted(!gifts);
    view->Button_17->setBright(!gifts);
    view->Button_17->setHighlighted(gifts);
    // A tap on the open tab ends here, so it neither asks for the gifts again nor rebuilds the
    // package.
    if (tab_ == tab) return;
    tab_ = tab;
    if (gifts) {
        l_msgSender->sendMessage(CG_REQUEST_GALAXY_GIFT_LIST);
        view->Image_53->setImage(kGiftsBackground);
        fitList(0);
        view->Button_LQ->setVisible(false);
    } else {
        view->Image_53->setImage(kPackageBackground);
        fitList(buttonHeight_);
        // Until the first answer the button is shown; from then on, only while the package is on
        // sale.
        view->Button_LQ->setVisible(!buyInfo_ || buyInfo_->canBuy == kOnSale);
        showPackage();
    }
    view->ListView_2->refreshView();
    view->ListView_2->scrollToTop();
}

// Works from the stored full measures, so repeated calls don't add up and 0 brings back the full
// height. With a frame 400 high at y 100, a value of 80 makes it 320 high at y 180.
void Packs_WelfareLogic::fitList(double shorter) {
    view->Image_54->setSize({frameSize_.width, frameSize_.height - shorter});
    view->Image_54->setY(frameY_ + shorter);
    view->ListView_2->setSize({listSize_.width, listSize_.height - shorter});
}

void Packs_WelfareLogic::showPackage() {
    ListView& list = *view->ListView_2;
    // Gift cards may still be on their way into this same list. Clearing it without stopping them
    // would let the rest land beside the package.
    stopFilling(list);
    list.removeAllChildren();
    const auto& offers = l_cfg2profile->recharge_recharge_num;
    // Without a row for the offer the list stays empty.
    if (!offers.hasRow(kRechargeId)) return;
    const std::string_view icon = offers.getRechargeIcon(kRechargeId);
    addView<PacksWelfare_ItemControl>(list,
                                      RewardTile{.name = l_lang->getClientText("Packs_WelfareLogic_keJinShi"),
                                                 .num = offers.getRmbStone(kRechargeId),
                                                 .icon = std::string{icon.empty() ? kGoldIcon : icon}});
}

void Packs_WelfareLogic::onCanBuy(const GetCanBuyGalaxyBagBakMessage& answer) {
    buyInfo_ = answer;
    const bool onSale = answer.canBuy == kOnSale;
    view->Button_LQ->setEnabled(onSale);
    // The answer can come while the gifts are on show, and the button belongs to the package tab
    // alone.
    view->Button_LQ->setVisible(onSale && tab_ == toInt(TabType::Type1));
    showDigitsCentred(*view->Panel_2, kLevelDigits, answer.count);
}

void Packs_WelfareLogic::onGiftList() {
    // An answer that arrives after a switch back to the package must not replace its row.
    if (tab_ != toInt(TabType::Type2)) return;
    const auto& gifts = l_profile->gift->getGalaxyGiftList();
    if (!gifts) return;
    ListView& list = *view->ListView_2;
    list.removeAllChildren();
    std::vector<Shared<GalaxyGift>> ordered;
    for (const auto& [id, gift] : *gifts)
        ordered.push_back(gift);
    fillStaggered(list, std::move(ordered), {this, &Packs_WelfareLogic::addCard});
}

void Packs_WelfareLogic::addCard(const Shared<GalaxyGift>& gift) {
    addRecordRow<P_InterstellarWelfare_Item1Control>(*view->ListView_2, gift->giftId, GiftCardFill{gift});
    view->ListView_2->refreshView();
}

// A claim ends the visit: once the tip is up and a new list is requested, this panel and the
// others close. A refusal closes them too.
void Packs_WelfareLogic::onGiftClaimed() {
    l_QvTipsLabel->alert(l_lang->getClientText("CG_REQUEST_GALAXY_GIFT_1"), SHOWTYPE::UP);
    l_msgSender->sendMessage(CG_REQUEST_GALAXY_GIFT_LIST);
    close();
    l_framework->closeAllPanel();
}

void Packs_WelfareLogic::onGiftRefused(const Refusal& refusal) {
    toastRefusal("CG_REQUEST_GALAXY_GIFT_", refusal);
    close();
    l_framework->closeAllPanel();
}

void Packs_WelfareLogic::onPackageBought() {
    (void)l_profile->gift->getWelfarePackage();
    l_QvTipsLabel->alert(l_lang->getClientText("CG_BUY_GALAXY_RESULT_1"), SHOWTYPE::UP);
    // Asks anew whether the package can be bought; the answer goes to onCanBuy, which updates the
    // button and the count.
    l_msgSender->sendMessage(CG_CAN_BUY_GALAXY_BAG);
}

void Packs_WelfareLogic::onPackageRefused(const Refusal& refusal) {
    toastRefusal("CG_BUY_GALAXY_BAG_", refusal);
}

// The first check that fails shows its tip and ends the tap. As long as no answer has come, the
// package counts as not on sale here.
void Packs_WelfareLogic::onButton_LQClick() {
    if (l_packageDefine->isTencentChannel()) {
        l_QvTipsLabel->alert(l_lang->getClientText("ACTIVITY_STATE_2"), SHOWTYPE::UP);
        return;
    }
    if (l_profile->role->isClosedAct(ActType::CHARGE)) {
        l_QvTipsLabel->alert(l_lang->getClientText("CG_CHARGE_NO_OPEN"));
        return;
    }
    if (!buyInfo_ || buyInfo_->canBuy != kOnSale) {
        l_QvTipsLabel->alert(l_lang->getClientText("Packs_WelfareLogic_RECUR_BUY"), SHOWTYPE::UP);
        return;
    }
    confirm(this, l_lang->getClientText("Packs_WelfareLogic_SURE_CHARGE"), [this] { buyPackage(); });
}

// The offer is looked up only once the player has agreed; if there is none, nothing is bought.
void Packs_WelfareLogic::buyPackage() {
    if (const auto offer = offerOf(kRechargeId)) l_purchases->buyWelfarePackage(*offer);
}

}  // namespace qf
