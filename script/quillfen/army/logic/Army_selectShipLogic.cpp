/*
 * Picks a design and a number of ships for one slot of a fleet, then sends the fleet's whole
 * composition. updateView reads the tonnage from the stores and opens a class tab, which rebuilds
 * the strip of cards. Each scroll selects the card nearest the centre line, and when that changes
 * the design, updateShipInfo works out the new limits. The slider and the typed number both change
 * seleShipNum_ and curTonnage_, which must move together, because the totals and the confirm check
 * read them without recounting.
 */
#include "script/quillfen/army/logic/Army_selectShipLogic.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/widget/EditBox.h"
#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/component/CountSlider.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Tap.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/army/logic/Army_pageShipLogic.h"
#include "script/quillfen/army/model/FleetStacks.h"
#include "script/quillfen/army/model/ShipChoice.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/stores/HeroRecord.h"

namespace qf {
namespace {

constexpr double kCardOverlap = 0.75;
constexpr int kTopZ = 999;
constexpr double kScrollSeconds = 0.3;

void toast(std::string_view key) {
    l_QvTipsLabel->alert(l_lang->getClientText(key), SHOWTYPE::DOWN);
}

/// A count typed in: digits only, however many. Anything else is no number.
std::optional<Long> wholeNumber(const std::string& text) {
    // An emptied field counts as zero ships, not as a mistake.
    if (text.empty()) return 0;
    if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    constexpr Long kMost = std::numeric_limits<Long>::max();
    Long value = 0;
    for (const char digit : text) {
        const int d = digit - '0';
        // Tested before multiplying, so that value never overflows: with a maximum of 127, 12
        // followed by 8 gives 12 > (127 - 8) / 10 = 11 and returns 127, while 12 followed by 7
        // still passes.
        if (value > (kMost - d) / 10) return kMost;
        value = value * 10 + d;
    }
    return value;
}

}  // namespace

void Army_selectShipLogic::setView() {
    view->Image_shipBg->setY(l_global->HOME_BOTTOM_HEIGHT);
    view->Panel_1->setVisible(false);
    view->label_text->setVisible(false);
    // Kinds count from 1 and the array from 0, so the tabs must stand in the order of the kinds.
    const std::array tabs{view->Button_TJ, view->Button_HW, view->Button_ZJ, view->Button_MJ};
    for (int kind = kFirstShipKind; kind <= kLastShipKind; ++kind) {
        tabs.at(static_cast<std::size_t>(kind - 1))
            ->setText(l_lang->getClientText("Ship_Branch_Name_" + std::to_string(kind)));
    }
}

void Army_selectShipLogic::addCallBack() {
    view->ScrollView_Ship->setScrollListener({this, [this](ScrollviewEventType) { updateSelectState(); }});
    view->Slider_1->setPercentListener({this, &Army_selectShipLogic::onSliderMove});
    // Dragging only updates the numbers. The release is bound separately, because that is when a
    // load over the limit is cut back.
    bindEventCallBack(this, view->Slider_1, [this] { onSliderRelease(); });
    view->TextField_num->setEditListener({this, &Army_selectShipLogic::onEdit});
}

void Army_selectShipLogic::updateView(const FleetSlotArgs& slot) {
    isUpdateArmy_ = l_global->isCreateArmy;
    std::optional<double> limit;
    if (slot.id) {
        if (const auto army = Tools::getArmyInfo(*slot.id, slot.kind)) {
            soldiers_ = army->soldiers;
            limit = army->Tonnage;
            useTonnage_ = army->UseTonnage;
        }
    }
    curTonnage_ = useTonnage_.value_or(0);
    // Without a tonnage from the fleet, the flagship's is the limit. With neither it is 0, and
    // maxShipCount then allows no design that has a weight.
    if (!limit && slot.heroId) {
        if (const auto hero = Tools::getHeroInfo(*slot.heroId, slot.kind)) limit = hero->tonnage;
    }
    tonnage_ = limit.value_or(0);

    const std::set<Long> taken =
        takenDesigns(slot.id ? Tools::getArmyInfo(*slot.id, slot.kind).get() : nullptr);
    // A filled slot opens on the class of its own design, unchecked, even when that class has no
    // other design to offer.
    if (slot.soldier) {
        Tools::askForShipType(slot.soldier->templateId, slot.kind);
        soldierType_ = Tools::getShipType(slot.soldier->templateId, slot.kind);
        if (soldierType_) {
            updateTabPageViewByType(*soldierType_, false);
        } else {
            updateTabPageViewByType(kFirstShipKind);
        }
        return;
    }
    for (int kind = kFirstShipKind; kind <= kLastShipKind; ++kind) {
        if (hasEligibleDesign(kind, slot.kind, taken)) return updateTabPageViewByType(kind);
    }
}

Long Army_selectShipLogic::slotCountOf(Long designId) const {
    const auto& stack = argu().soldier;
    return stack && stack->templateId == designId ? stack->num : 0;
}

void Army_selectShipLogic::updateTabPageViewByType(int type, bool check) {
    const FleetSlotArgs& slot = argu();
    // An empty soldierType_ is unequal to every type, so an empty slot has each class checked. A
    // refusal returns before the tabs or the strip change.
    if (check && type != soldierType_) {
        const auto army = slot.id ? Tools::getArmyInfo(*slot.id, slot.kind) : nullptr;
        if (!hasEligibleDesign(type, slot.kind, takenDesigns(army.get()))) {
            const std::string name = l_lang->getClientText("Ship_Branch_Name_" + std::to_string(type));
            l_command->createModule(modules::AlertPanel,
                                    {.msg = l_lang->getClientText("NOT_TYPE_FREE_SHIP", name)});
            return;
        }
    }
    const std::array tabs{view->Button_TJ, view->Button_HW, view->Button_ZJ, view->Button_MJ};
    for (int kind = kFirstShipKind; kind <= kLastShipKind; ++kind) {
        Button& tab = *tabs.at(static_cast<std::size_t>(kind - 1));
        tab.setBright(kind != type);
        tab.setZOrder(kind == type ? 1 : 0);
    }
    if (type == shipType_) return;
    shipType_ = type;
    // The cards hold bare pointers to wrappers that the scroll view owns, so both are emptied
    // together. Clearing selected_ makes the first card of the new strip count as a change in
    // updateSelectState.
    view->ScrollView_Ship->removeAllChildren();
    cards_.clear();
    selected_.reset();
    selectedCard_.reset();
    updateTemplateList(type);
}

void Army_selectShipLogic::updateTemplateList(int type) {
    const FleetSlotArgs& slot = argu();
    Tools::askForTemplateDateByType(type, slot.kind);
    const auto designs = Tools::getTemplateDateByType(type, slot.kind);
    const auto army = slot.id ? Tools::getArmyInfo(*slot.id, slot.kind) : nullptr;
    const std::set<Long> taken = takenDesigns(army.get());
    std::vector<Shared<TemplateRecord>> listed;
    // The slot's own design goes first and skips the eligibility test. With selected_ already set
    // to it, the updateSelectState call below does not work out its figures again.
    if (type == soldierType_ && slot.soldier) {
        const auto own = std::ranges::find(designs, slot.soldier->templateId,
                                           [](const Shared<TemplateRecord>& design) { return design->id; });
        if (own != designs.end()) {
            listed.push_back(*own);
            updateShipInfo(**own);
            selected_ = (*own)->id;
        }
    }
    for (const auto& design : designs) {
        if (isEligible(*design, taken) && (listed.empty() || listed.front() != design))
            listed.push_back(design);
    }
    for (std::size_t i = 0; i < listed.size(); ++i) {
        auto wrapper = std::make_unique<Widget>();
        auto made = makeView<Army_pageShipControl>(listed[i]);
        wrapper->setSize(made.control.node().size());
        wrapper->setName(std::to_string(listed[i]->id));
        wrapper->setTag(static_cast<int>(i) + 1);
        wrapper->setAnchor({0.5, 0.5});
        wrapper->addChild(std::move(made.node));
        cards_.push_back({listed[i], wrapper.get()});
        view->ScrollView_Ship->addChild(std::move(wrapper));
    }
    initScrollItemPos();
    view->ScrollView_Ship->scrollToTop();
    // Every card counts as shown at first, so that the first pass hides those out of reach.
    shownFrom_ = 0;
    shownTo_ = cards_.size();
    updateSelectState();
}

void Army_selectShipLogic::initScrollItemPos() {
    ScrollView& list = *view->ScrollView_Ship;
    const Size area = list.size();
    if (cards_.empty()) return;
    const double card = cards_.front().wrapper->size().height;
    cardPitch_ = kCardOverlap * card;
    // Half a view of room above the first centre and below the last lets each card reach the
    // centre line. With a view of 600 and three cards of 400, the pitch is 300, the inner height
    // 1200, and the centres lie at 900, 600 and 300.
    const double inner = area.height + cardPitch_ * static_cast<double>(cards_.size() - 1);
    list.setInnerSize({area.width, inner});
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        cards_[i].wrapper->setPosition(
            {area.width / 2, inner - area.height / 2 - cardPitch_ * static_cast<double>(i)});
    }
}

void Army_selectShipLogic::showCard(Card& card, double distance) const {
    // At 120 from the centre line the scale is 0.5, the opacity 255 * 0.25 cut to 63, and the
    // z-order 879. Past 168 the scale falls below kHiddenScale and the card is hidden.
    const double scale = 1 - distance / kFadeDistance;
    Widget& wrapper = *card.wrapper;
    wrapper.setScale(scale);
    wrapper.setZOrder(kTopZ - static_cast<int>(distance));
    const int opacity = static_cast<int>(255 * std::clamp(scale, 0.0, 1.0) * std::clamp(scale, 0.0, 1.0));
    for (const auto& look : wrapper.children()) {
        for (const auto& child : look->children())
            child->setOpacity(opacity);
    }
    wrapper.setVisible(scale >= kHiddenScale);
}

void Army_selectShipLogic::updateSelectState() {
    if (cards_.empty() || cardPitch_ <= 0) return;
    ScrollView& list = *view->ScrollView_Ship;
    const double height = list.size().height;
    const double inner = list.innerSize().height;
    // How far the strip has scrolled from its top, which puts card 1 on the centre line.
    const double along = inner - height + list.innerPosition().y;
    // Only the cards within reach of the centre line change; those further off stay hidden.
    const double reach = kFadeDistance / cardPitch_;
    // With a pitch of 300 the reach is 0.8 cards. Scrolled by 300 the middle is 1, so cards 0 to 2
    // are laid out. The clamps keep the range inside the strip at either end.
    const double middle = along / cardPitch_;
    const auto last = static_cast<double>(cards_.size() - 1);
    const auto from = static_cast<std::size_t>(std::clamp(std::floor(middle - reach), 0.0, last));
    const auto to = static_cast<std::size_t>(std::clamp(std::ceil(middle + reach), 0.0, last)) + 1;
    for (std::size_t i = shownFrom_; i < shownTo_ && i < cards_.size(); ++i) {
        if (i < from || i >= to) cards_[i].wrapper->setVisible(false);
    }
    shownFrom_ = from;
    shownTo_ = to;

    std::optional<std::size_t> best;
    double bestScale = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double distance = std::abs(along - cardPitch_ * static_cast<double>(i));
        showCard(cards_[i], distance);
        const double scale = 1 - distance / kFadeDistance;
        // Starting from 0 and asking for strictly more leaves out cards at kFadeDistance or
        // beyond, and of two equally near the earlier wins.
        if (scale > bestScale) {
            best = i;
            bestScale = scale;
        }
    }
    if (!best) return;
    selectedCard_ = best;
    const auto& design = cards_[*best].design;
    // A scroll that stays on the same design must not reach updateShipInfo, which would put the
    // player's count back to its starting value.
    if (design->id != selected_) {
        selected_ = design->id;
        updateShipInfo(*design);
    }
}

void Army_selectShipLogic::updateShipInfo(const TemplateRecord& design) {
    curSelShipTon_ = design.Tonnage;
    const double s = shipTon();
    curTonnage_ = useTonnage_.value_or(0);
    view->label_title->setText(design.templateName);
    view->label_figVal->setText(numberText(design.Combat_Power));
    view->label_figVal_up->setText(design.AddCombat_Power > 0 ? "+" + numberText(design.AddCombat_Power)
                                                              : std::string{});
    view->label_tonVal->setText(numberText(s));
    const Long own = slotCountOf(design.id);
    seleShipNum_ = own;
    if (!baseSet_ && argu().id) {
        // The tons of the other stacks, worked out once and kept for every design shown later. A
        // fleet using 500 tons with 10 ships of 20 in this slot leaves 300. With a limit of 800
        // and 30 free ships, the maximum is then min(40, 500 / 20) = 25.
        baseCurTonnage_ = useTonnage_.value_or(0) - static_cast<double>(own) * s;
        baseSet_ = true;
    }
    curShipNum_ = design.ship.FreeNum.value_or(0) + own;
    maxShipNum_ = maxShipCount(tonnage_, baseCurTonnage_, s, curShipNum_);
    // A design new to the slot starts at up to kInitNum ships instead of none, and its tons are
    // added to the other stacks' alone.
    if (seleShipNum_ == 0 && maxShipNum_ > 0) {
        seleShipNum_ = std::min(kInitNum, maxShipNum_);
        curTonnage_ = baseCurTonnage_ + static_cast<double>(seleShipNum_) * s;
    }
    setKnob();
    showTotals();
}

void Army_selectShipLogic::showTotals() {
    view->TextField_num->setText(std::to_string(seleShipNum_));
    view->number_zongdunwei->setText(numberText(curTonnage_) + "/" + numberText(tonnage_));
    view->LoadingBar_1->setPercent(barPercent(curTonnage_, tonnage_));
}

void Army_selectShipLogic::setKnob() {
    view->Slider_1->setPercent(
        barPercent(static_cast<double>(seleShipNum_), static_cast<double>(maxShipNum_)));
}

void Army_selectShipLogic::onSliderMove(int percent) {
    const Long n = countAtPercent(percent, maxShipNum_);
    if (n == seleShipNum_) return;
    curTonnage_ += static_cast<double>(n - seleShipNum_) * shipTon();
    seleShipNum_ = n;
    showTotals();
}

void Army_selectShipLogic::onSliderRelease() {
    if (curTonnage_ > tonnage_) {
        toast("FLAGSHIP_ALERT_7");
        const double over = curTonnage_ - tonnage_;
        // Rounded up so that enough ships go: 6 tons over at 4 tons a ship drops 2, not 1. The
        // count never falls below 0 here, and a weightless design drops none.
        const Long dropped =
            std::min(seleShipNum_, shipTon() > 0 ? static_cast<Long>(std::ceil(over / shipTon())) : Long{0});
        seleShipNum_ -= dropped;
        curTonnage_ -= static_cast<double>(dropped) * shipTon();
    }
    setKnob();
    showTotals();
}

void Army_selectShipLogic::onEdit(EditEvent event) {
    TextField& field = *view->TextField_num;
    if (event == EditEvent::Began) {
        // Only the text is cleared. The count stays, so showTotals can bring it back after a
        // refused entry.
        field.setText({});
        return;
    }
    if (event != EditEvent::Ended) return;
    std::optional<Long> number = wholeNumber(field.text());
    if (!number) {
        toast("FLAGSHIP_ALERT_6");
        showTotals();
        return;
    }
    if (*number > maxShipNum_) {
        number = maxShipNum_;
        // Say which limit it is: the flagship's tonnage, or the ships of this design that are free.
        if (maxShipNum_ < curShipNum_) {
            toast("FLAGSHIP_ALERT_7");
        } else {
            l_QvTipsLabel->alert(l_lang->getClientText("FLAGSHIP_ALERT_HELD", curShipNum_), SHOWTYPE::DOWN);
        }
    }
    curTonnage_ += static_cast<double>(*number - seleShipNum_) * shipTon();
    seleShipNum_ = *number;
    setKnob();
    showTotals();
}

void Army_selectShipLogic::scrollToCard(int step) {
    // With a single card the inner height equals the view's, and the percent below would divide by
    // zero.
    if (!selectedCard_ || cards_.size() < 2) return;
    const auto target = static_cast<std::size_t>(std::clamp<long long>(
        static_cast<long long>(*selectedCard_) + step, 0, static_cast<long long>(cards_.size()) - 1));
    ScrollView& list = *view->ScrollView_Ship;
    const double height = list.size().height;
    const double inner = list.innerSize().height;
    const double y = cards_[target].wrapper->position().y;
    // Percent 0 is the top. In a view of 600 with an inner height of 1200, the card at 600 gives 1
    // - 300 / 600, so 50, and the last at 300 gives 100.
    list.scrollToPercent((1 - std::abs((height / 2 - y) / (height - inner))) * 100, kScrollSeconds);
}

void Army_selectShipLogic::onButton_confirmClick() {
    if (!selected_) return;
    if (tonnage_ < curTonnage_) return toast("FLAGSHIP_ALERT_7");
    const FleetSlotArgs& slot = argu();
    const ShipStack chosen{*selected_, seleShipNum_};
    const std::vector<ShipStack> stacks =
        soldiers_ ? withStack(*soldiers_, slot.index, chosen) : std::vector<ShipStack>{chosen};
    // The sum covers every stack, so this slot may be sent with 0 ships as long as another holds
    // some. Negative counts add nothing.
    const Long ships =
        std::accumulate(stacks.begin(), stacks.end(), Long{0},
                        [](Long sum, const ShipStack& stack) { return sum + std::max<Long>(stack.num, 0); });
    if (ships < 1) return toast("FLAGSHIP_ALERT_8");
    const CreateArmyMessage fleet{
        .id = slot.id.value_or(0), .heroId = slot.heroId.value_or(0), .soldiers = soldiersText(stacks)};
    sendComposition(slot.kind, isUpdateArmy_, fleet, [this](auto request, const auto& message) {
        // The message's type tells which request was chosen. Forming an alliance fleet has its own
        // handler, because success there changes l_global->isCreateArmy.
        if constexpr (std::is_same_v<std::decay_t<decltype(message)>, CreateLeagueArmyMessage>) {
            ask(request, message, &Army_selectShipLogic::onLeagueCreated);
        } else {
            ask(request, message, &Army_selectShipLogic::onCreated);
        }
    });
}

void Army_selectShipLogic::onCreated(const CommonResultMsgMessage& /*answer*/) {
    close();
}

void Army_selectShipLogic::onLeagueCreated(const CommonResultMsgMessage& answer) {
    // Only a fleet that the server has formed is changed, not formed again, by the next confirm.
    if (answer.succeeded()) l_global->isCreateArmy = true;
    close();
}

}  // namespace qf
