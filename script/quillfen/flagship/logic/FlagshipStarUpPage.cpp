/*
 * Shows the target beside its next star, picks the copies for it, sends them and plays the result.
 * On success the hero list is requested again and the flights start at once, without waiting for
 * it. Ids already spent are therefore remembered, so that a redraw does not offer them again. The
 * lock lasts from the first flight to the height of the white flash, when the page is redrawn.
 */
#include "script/quillfen/flagship/logic/FlagshipStarUpPage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/Director.h"
#include "platform/widget/Image.h"
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Hero.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/flagship/logic/FlagshipFlight.h"
#include "script/quillfen/flagship/logic/FlagshipUpPanelLogic.h"
#include "script/quillfen/flagship/logic/Flagship_Small_ItemLogic.h"
#include "script/quillfen/flagship/logic/Flagship_itemLogic.h"
#include "script/quillfen/flagship/model/FeedPreview.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"

namespace qf {
namespace {

constexpr std::string_view kEffect = "qijian-shengxing";
constexpr std::string_view kFlash = "image/panel/baitu.jpg";
constexpr double kScrollSeconds = 0.3;
constexpr double kBlazeScale = 2;
constexpr double kFlashIn = 0.2;
constexpr double kFlashOut = 1;

void toast(std::string_view key) {
    l_QvTipsLabel->alert(l_lang->getClientText(key), SHOWTYPE::DOWN);
}

/// The five places of the copies that a star takes.
std::array<Flagship_Small_ItemControl*, kStarUpCopies> copySlots(const FlagshipUpPanelControl& view) {
    return {view.cailiao2_1, view.cailiao2_2, view.cailiao2_3, view.cailiao2_4, view.cailiao2_5};
}

}  // namespace

void FlagshipStarUpPage::bind() {
    auto& flash = screen_.node().add<Image>(kFlash);
    // Anchored at its corner, because `flashWhite` places it by the scene's origin.
    flash.setAnchor({0, 0});
    // The flash is still fading out after the lock is released, and must not catch the touches
    // meant for the page below.
    flash.setTouchable(false);
    flash.setVisible(false);
    flash_ = &flash;
}

void FlagshipStarUpPage::show() {
    FlagshipUpPanelControl& view = *screen_.view;
    selected_.clear();
    const auto hero = screen_.target();
    // Dropped before the target is checked, so that `showNextStar` cannot open the preview of an
    // earlier target.
    preview_ = nullptr;
    const auto slots = copySlots(view);
    for (auto* slot : slots) {
        slot->logic->updateView(nullptr);
    }
    if (!hero) return;
    view.ship_item_1->logic->updateView({.hero = hero});
    view.qiangdu_number_1->setText(numberText(static_cast<double>(hero->hp)));
    view.dunwei_number_1->setText(numberText(hero->tonnage));
    view.info->setText(l_lang->getClientText("FLAGSHIP_STAR_COPIES", hero->name));
    preview_ = starUpPreview(*hero);
    view.Node_preview->setVisible(preview_ != nullptr);
    view.Node_previewStats->setVisible(preview_ != nullptr);
    if (!preview_) {
        toast("FLAGSHIP_STAR_MAX");
        // With no next star the copies are not looked for, and `selected_` stays empty.
        return;
    }
    view.ship_item_2->logic->updateView({.hero = preview_});
    view.qiangdu_number_2->setText(numberText(std::floor(preview_->maxhp)));
    view.dunwei_number_2->setText(numberText(preview_->tonnage));
    Records<HeroRecord> copies = copiesOf(*hero, l_profile->flagShip->getHeroList());
    // Runs before the slots are filled, so a spent copy that the store still holds takes no place
    // from a usable one.
    std::erase_if(copies, [this](const auto& copy) { return std::ranges::count(givenUp_, copy->id) > 0; });
    // Ends at the shorter of the two: seven copies fill the five slots, three leave the last two
    // empty.
    for (std::size_t n = 0; n < slots.size() && n < copies.size(); ++n) {
        slots[n]->logic->updateView(copies[n]);
        selected_.push_back(copies[n]->id);
    }
}

void FlagshipStarUpPage::showNextStar() {
    if (preview_) l_command->reopenModule(modules::Ship_Info, preview_);
}

// Checks for a next star first, then the level cap, then the copies, so the player hears of the
// most basic obstacle alone.
void FlagshipStarUpPage::raise() {
    const auto hero = screen_.target();
    if (!hero || screen_.blocked()) return;
    if (l_cfg2profile->hero_Hero.getAfterStarup<int>(hero->heroTemplateId) <= 0) {
        toast("CG_LEVEL_UP_FLAGSHIP_7");
        return;
    }
    if (hero->level < hero->maxLevel) {
        toast("CG_LEVEL_UP_FLAGSHIP_6");
        return;
    }
    // A copy that has left the store since it was shown is no longer counted.
    std::vector<Long> copies;
    for (const Long id : selected_) {
        if (l_profile->flagShip->getHeroDateWithId(id)) copies.push_back(id);
    }
    if (copies.size() < kStarUpCopies) {
        toast("CG_LEVEL_UP_FLAGSHIP_5");
        screen_.view->ScrollView_1->scrollToBottom(kScrollSeconds);
        return;
    }
    copies.resize(kStarUpCopies);
    send(copies);
}

void FlagshipStarUpPage::send(const std::vector<Long>& copies) {
    sent_ = copies;
    const auto placed = materialPlaces<kStarUpCopies>(copies);
    screen_.ask(
        CG_HERO_STARUP,
        {.heroId = screen_.targetId(),
         .useHeroId1 = placed[0],
         .useHeroId2 = placed[1],
         .useHeroId3 = placed[2],
         .useHeroId4 = placed[3],
         .useHeroId5 = placed[4]},
        [this](const CommonResultMsgMessage& answer) { onRaised(answer); },
        [this](const Refusal& refusal) { onRefused(refusal); });
    screen_.block(true);
}

void FlagshipStarUpPage::onRaised(const CommonResultMsgMessage& answer) {
    screen_.block(false);
    // Taken out of `sent_` here, as the animation needs the ids while `sent_` is made ready for
    // the next request.
    const std::vector<Long> copies = std::exchange(sent_, {});
    l_msgSender->sendMessage(CG_GET_HERO_LIST);
    playStarUp(copies);
    l_QvTipsLabel->alertResult("CG_HERO_STARUP_", answer.result);
}

void FlagshipStarUpPage::onRefused(const Refusal& refusal) {
    screen_.block(false);
    toastRefusal("CG_HERO_STARUP_", refusal);
    // `selected_` is kept, so the same copies can be sent again.
    sent_.clear();
}

void FlagshipStarUpPage::playStarUp(const std::vector<Long>& copies) {
    // Noted before the flights, since the redraw at the end may come before the new hero list.
    givenUp_.insert(givenUp_.end(), copies.begin(), copies.end());
    screen_.lock(true);
    flyCopy(0);
}

// Each hit launches the next copy, so `n` runs from 0 to 4; the fifth hit starts the flash
// instead.
void FlagshipStarUpPage::flyCopy(std::size_t n) {
    FlagshipUpPanelControl& view = *screen_.view;
    const auto slots = copySlots(view);
    Node& page = *view.Node_2;
    slots[n]->logic->updateView(nullptr);
    // What comes after each hit reads the slots, so it belongs to the screen and ends with it.
    Armature& copy = launchFlight(
        screen_, page, kEffect, centreIn(page, slots[n]->node()), centreIn(page, view.ship_item_1->node()),
        [this, n, count = slots.size()](Armature& armature) {
            armature.setScale(kBlazeScale);
            // Each blaze goes when it has burnt out; the last goes at full white.
            armature.onCompleted({&armature, [&armature](std::string_view) { armature.remove(); }});
            // The next copy takes off without waiting for this movement, so a blaze may still burn
            // during the following flight.
            armature.play("fangda", Repeat::Once);
            if (n + 1 < count) return flyCopy(n + 1);
            flashWhite({&screen_, [this] {
                            // The last blaze may have burnt out and removed itself during the
                            // fade, in which case the weak pointer gives null.
                            if (Armature* last = lastCopy_.get()) last->remove();
                            if (screen_.page_ == FlagshipUpArgs::Page::StarUp) show();
                            // Released even when another page is showing, where only the redraw is
                            // left out.
                            screen_.lock(false);
                        }});
        });
    // Overwritten at each launch, so by the time of the flash it refers to the fifth copy.
    lastCopy_ = &copy;
}

void FlagshipStarUpPage::flashWhite(Callback<void()> atFull) {
    Image& flash = *flash_;
    // Turns the scene's origin into the panel's own space, so the flash covers the screen wherever
    // the panel stands.
    flash.setPosition(screen_.node().pointFromScene({0, 0}));
    flash.setFixedSize(l_director->screenSize());
    // Made transparent before it is shown, as an earlier run may have left another opacity.
    flash.setOpacity(0);
    flash.setVisible(true);
    // `atFull` sits between the two fades, so the slots and the target change while white covers
    // them.
    flash.run(act::sequence(act::fadeIn(kFlashIn), act::call([atFull = std::move(atFull)] { atFull(); }),
                            act::fadeOut(kFlashOut), act::hide()));
}

}  // namespace qf
