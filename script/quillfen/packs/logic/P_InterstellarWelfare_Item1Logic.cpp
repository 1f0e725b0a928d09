/*
 * Draws a gift card from either a galaxy gift or a cumulative tier. updateView keeps the fill and
 * reduces it to one CardText, so texts, button and contents are drawn the same way for both kinds.
 * The contents decide the card's height, which is handed on to a plain wrapper around it. A tap
 * goes back to the kept fill, because what the button does depends on its kind.
 */
#include "script/quillfen/packs/logic/P_InterstellarWelfare_Item1Logic.h"

#include "platform/widget/ListView.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Gift.h"
#include "script/quillfen/bag/Modules.h"
#include "script/quillfen/packs/logic/P_InterstellarWelfare_Item2Logic.h"
#include "script/stores/Profile_Item.h"

namespace qf {
namespace {

constexpr double kLineHeight = 30;
constexpr double kContentMargin = 8;

struct CardText {
    std::string name;
    std::string desc;
    int itemId = 0;
    int effectId = 0;
    CardState state = CardState::Dark;
};

// A null gift or tier yields the defaults: no texts, item and effect 0, and the Dark state.
CardText textOf(const GiftCardFill& fill) {
    if (const auto* gift = std::get_if<Shared<GalaxyGift>>(&fill)) {
        if (!*gift) return {};
        const GalaxyGift& each = **gift;
        return {each.name, each.desc.value_or(""), each.itemId, each.effectId, giftCardState(each.flag)};
    }
    const TierCard& card = std::get<TierCard>(fill);
    if (!card.tier) return {};
    const RechargeTier& tier = *card.tier;
    return {tier.name, "", tier.itemId, tier.effectId,
            tierCardState(tier.recharget_value, card.total, card.totalRewards, tier.id)};
}

}  // namespace

void P_InterstellarWelfare_Item1Logic::updateView(const GiftCardFill& fill) {
    fill_ = fill;
    const CardText card = textOf(fill);
    view->label_name->setText(card.name);
    view->label_Info->setText(card.desc);
    view->Image_icon->setImage(Profile_Item::getItemIcon(card.itemId));
    showState(card.state);
    showContents(chestItems(card.effectId));
}

// Received swaps the button for Image_7; Dark keeps the button in place without its light and
// effect.
void P_InterstellarWelfare_Item1Logic::showState(CardState state) {
    view->Image_7->setVisible(state == CardState::Received);
    view->Button_1->setVisible(state != CardState::Received);
    view->Button_1->setBright(state == CardState::Bright);
    view->Button_1->setEffectByType(state == CardState::Bright);
}

void P_InterstellarWelfare_Item1Logic::showContents(const std::vector<ChestItem>& items) {
    Node& area = *view->ScrollView_1;
    area.removeAllChildren();
    // With nothing to list, the card keeps the height it has.
    if (items.empty()) return;
    // Three items take 3 * 30 + 2 * 8 = 106, with their lines at 8, 38 and 68.
    const double grown = static_cast<double>(items.size()) * kLineHeight + 2 * kContentMargin;
    const double head = view->Node_head->size().height;
    area.setVisible(true);
    area.setHeight(grown);
    double y = kContentMargin;
    for (const ChestItem& item : items) {
        auto& line = addView<P_InterstellarWelfare_Item2Control>(area, item);
        line.node().setPosition({(area.size().width - line.node().size().width) / 2, y});
        y += kLineHeight;
    }
    view->image_itembg->setHeight(head + grown);
    view->Node_head->setY(grown);
    growWithWrapper(head + grown);
}

void P_InterstellarWelfare_Item1Logic::growWithWrapper(double height) {
    // A list lays out its rows by their size: a plain container made to the card's size grows with it.
    Node* wrapper = node().parent();
    // Compared before the card's height changes: afterwards the sizes would differ and the wrapper
    // would not follow.
    const bool wrapped = wrapper && !dynamic_cast<ListView*>(wrapper) && wrapper->size() == node().size();
    node().setHeight(height);
    if (wrapped) wrapper->setHeight(height);
}

void P_InterstellarWelfare_Item1Logic::onButton_1Click() {
    if (const auto* gift = std::get_if<Shared<GalaxyGift>>(&fill_)) {
        // The state is worked out again from the gift's flag at the tap; a gift that is null or
        // not Bright sends nothing, and no gift goes on to the bag.
        if (*gift && giftCardState((*gift)->flag) == CardState::Bright) {
            l_msgSender->sendMessage(CG_REQUEST_GALAXY_GIFT, {.giftId = (*gift)->giftId});
        }
        return;
    }
    l_framework->closeAllPanel();
    l_command->createModule(modules::Bag);
}

}  // namespace qf
