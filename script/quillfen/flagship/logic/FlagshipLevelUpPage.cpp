/*
 * Takes a feed from the choice of materials to the end of its animation. A selection is kept as
 * ids and looked up in the store again at each use, and its preview counts from the level last
 * drawn. Once sent, a feed has two things to wait for: the answer, which gives up the materials,
 * and the store's update of the target, which starts the flights. The flights run one after
 * another, then the bar fills, and the page is drawn anew before the lock is released.
 */
#include "script/quillfen/flagship/logic/FlagshipLevelUpPage.h"

#include <algorithm>
#include <utility>

#include "platform/widget/LoadingBar.h"
#include "script/base/enum/Enum_Item.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/base/util/Number.h"
#include "script/component/DrawUI.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Hero.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/flagship/logic/FlagshipFlight.h"
#include "script/quillfen/flagship/logic/FlagshipUpPanelLogic.h"
#include "script/quillfen/flagship/logic/Flagship_Small_Item2Logic.h"
#include "script/quillfen/flagship/logic/Flagship_itemLogic.h"
#include "script/quillfen/flagship/model/CardLook.h"
#include "script/quillfen/flagship/model/FeedPreview.h"
#include "script/rules/flagship/UpgradeResults.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/signal/Signal_FlagShip.h"

namespace qf {
namespace {

constexpr std::string_view kEffect = "qijian-shengji";
constexpr double kBlinkSeconds = 1;
constexpr double kQuickUpLock = 1;
// Limits the level count handed to the bar's animation, however many levels one feed gains.
constexpr int kMostFullRuns = 3;
constexpr Vec2 kFirstLevelDigit{50, 12};
constexpr int kBlinkTag = 7;

void blink(Text& text) {
    // A new selection can come while the text still blinks; without this, two endless fades would
    // work on the same opacity.
    text.stopActions(kBlinkTag);
    text.setOpacity(0);
    text.run(act::forever(act::sequence(act::fadeIn(kBlinkSeconds), act::fadeOut(kBlinkSeconds))), kBlinkTag);
}

void stopBlink(Text& text) {
    text.stopActions(kBlinkTag);
    // The fade may have been stopped halfway, so full opacity is put back.
    text.setOpacity(Node::kOpaque);
    text.setText("");
}

void toast(std::string_view key) {
    l_QvTipsLabel->alert(l_lang->getClientText(key), SHOWTYPE::DOWN);
}

}  // namespace

void FlagshipLevelUpPage::bind() {
    for (auto* slot : screen_.view->all_cailiao()) {
        slot->logic->setClickHandler(
            {&screen_, [this](Flagship_Small_Item2Logic& chosen) { openMaterials(chosen); }});
    }
}

Records<HeroRecord> FlagshipLevelUpPage::materials() const {
    // A flagship that has left the store since it was chosen is no longer counted.
    Records<HeroRecord> records;
    for (const Long id : selected_) {
        if (auto hero = l_profile->flagShip->getHeroDateWithId(id)) records.push_back(std::move(hero));
    }
    return records;
}

void FlagshipLevelUpPage::show() {
    FlagshipUpPanelControl& view = *screen_.view;
    const auto hero = screen_.target();
    selected_.clear();
    // Comes before the check of the target, so that slots, preview and `parts_` are cleared even
    // when the target is gone.
    applySelection({});
    if (!hero) return;
    // The base is the store's whenever the page is drawn: items may have raised the level meanwhile.
    baseLevel_ = hero->level;
    baseExp_ = static_cast<double>(hero->exp);
    showDigits(*view.biglv, kLevelDigits, hero->level, kFirstLevelDigit);
    view.number_1->setText(numberText(static_cast<double>(hero->hp)));
    view.Text_41->setText(numberText(hero->tonnage));
    view.Max_Level->setText(std::to_string(hero->maxLevel));
    view.ship_item->logic->updateView({.hero = hero});
    view.number->setText(numberText(static_cast<double>(hero->exp)) + "/" + numberText(hero->maxexp));
    view.LoadingBar_1->setPercent(barPercent(static_cast<double>(hero->exp), hero->maxexp));
    view.LoadingBar_2->setPercent(0);
}

void FlagshipLevelUpPage::clearPreviewTexts() {
    FlagshipUpPanelControl& view = *screen_.view;
    view.LoadingBar_2->setPercent(0);
    stopBlink(*view.ex_number);
    stopBlink(*view.Text_37);
}

void FlagshipLevelUpPage::applySelection(const std::vector<Long>& ids) {
    FlagshipUpPanelControl& view = *screen_.view;
    selected_ = ids;
    const Records<HeroRecord> chosen = materials();
    // Kept apart from `selected_`, which `onFed` empties, because `playFeed` still needs the
    // number of flights.
    parts_ = chosen.size();
    const auto slots = view.all_cailiao();
    for (std::size_t n = 0; n < slots.size(); ++n) {
        // Slots beyond the chosen materials are given null, so a shorter selection leaves none of
        // the earlier ones showing.
        slots[n]->logic->updateView(n < chosen.size() ? chosen[n] : nullptr);
    }
    const auto hero = screen_.target();
    if (chosen.empty() || !hero) {
        clearPreviewTexts();
        return;
    }
    const double gained = feedExperience(*hero, chosen);
    const LevelReached reached = reachedLevel(baseLevel_, baseExp_, hero->maxLevel, gained);
    view.ex_number->setText("+" + numberText(gained));
    view.Text_37->setText("Lv." + std::to_string(reached.level));
    // A target at level 10 that would reach 12 gets a full preview bar; one that stays at 10 gets
    // its leftover experience measured against that level's.
    view.LoadingBar_2->setPercent(
        reached.level > hero->level ? 100 : barPercent(reached.leftover, experienceOfLevel(reached.level)));
    blink(*view.ex_number);
    blink(*view.Text_37);
}

void FlagshipLevelUpPage::openMaterials(Flagship_Small_Item2Logic& /*slot*/) {
    if (screen_.locked()) return;
    // The target itself is left out, as it cannot be its own material. The present choice goes in
    // with the request, and the ids that come back replace it as a whole.
    l_command->createModule(
        modules::Flagship_UpMaterial,
        {.max = static_cast<int>(kMostMaterials),
         .ignore = {screen_.targetId()},
         .selectedShip = selected_,
         .clickHandler = {&screen_, [this](const std::vector<Long>& ids) { applySelection(ids); }}});
}

void FlagshipLevelUpPage::autoPick() {
    if (screen_.locked()) return;
    l_audioUtils->playEffect(sounds::kButton);
    // Qualified with the namespace, since the member function of the same name hides the free one.
    // Without a hero list the result is empty and ends in the toast below.
    const auto picked = l_profile->flagShip->hasHeroList()
                            ? qf::autoPick(screen_.targetId(), l_profile->flagShip->getHeroList())
                            : std::vector<Long>{};
    if (picked.empty()) {
        toast("AUTO_SELECT_FLAGSHIP_NO");
        // The earlier selection, if there was one, stays as it was.
        return;
    }
    applySelection(picked);
}

void FlagshipLevelUpPage::feed() {
    const auto hero = screen_.target();
    if (!hero || screen_.blocked()) return;
    if (hero->level >= hero->maxLevel) {
        // At the level cap the message depends on whether the template has a next star, which an
        // id above 0 tells.
        const bool nextStar = l_cfg2profile->hero_Hero.getAfterStarup<int>(hero->heroTemplateId) > 0;
        toast(nextStar ? "CG_LEVEL_UP_FLAGSHIP_3" : "CG_LEVEL_UP_FLAGSHIP_4");
        return;
    }
    const Records<HeroRecord> chosen = materials();
    if (chosen.empty()) {
        toast("CG_LEVEL_UP_FLAGSHIP_2");
        return;
    }
    // Looks the materials up when it runs, not when it is made: one may leave the store while the
    // confirmation is open, and then only the rest are sent.
    const auto send = [this] {
        std::vector<Long> ids;
        for (const auto& material : materials())
            ids.push_back(material->id);
        sendFeed(ids);
    };
    // Only a higher star asks for consent: feeding a 4-star flagship to a 3-star one does, feeding
    // a 3-star one does not.
    const bool stronger = std::ranges::any_of(chosen, [&](const auto& m) { return m->star > hero->star; });
    if (stronger) {
        confirm(&screen_, l_lang->getClientText("CG_LEVEL_UP_FLAGSHIP_1"), send);
        return;
    }
    send();
}

void FlagshipLevelUpPage::useItems() {
    const auto hero = screen_.target();
    if (!hero) return;
    if (hero->level >= hero->maxLevel) {
        toast("FLAGSHIP_PARAM_ALERT_1");
        return;
    }
    Button& button = *screen_.view->Button_quickUp;
    // Keeps a second tap within the next second from opening the item panel again.
    button.setTouchable(false);
    button.after(kQuickUpLock, [&button] { button.setTouchable(true); });
    l_command->reopenModule(modules::EquipUsePanel, {.itemType = toInt(ItemType::Flagship),
                                                     .itemBranch = toInt(ItemBranch::FlagShip_Exp),
                                                     .hasLimit = false,
                                                     .heroId = screen_.targetId()});
}

void FlagshipLevelUpPage::sendFeed(const std::vector<Long>& ids) {
    // Checked again although `feed` has done so, because a confirmation may have stood open in
    // between and the materials may all be gone.
    if (ids.empty() || screen_.blocked()) return;
    sent_ = ids;
    const auto placed = materialPlaces<kMostMaterials>(ids);
    l_audioUtils->playEffect(sounds::kButton);
    // Set before the request goes out, so that the target's update is taken for the feed's whether
    // it comes before or after the answer.
    feeding_ = true;
    screen_.ask(
        CG_HERO_UPGRADE,
        {.heroId = screen_.targetId(),
         .useHeroId1 = placed[0],
         .useHeroId2 = placed[1],
         .useHeroId3 = placed[2],
         .useHeroId4 = placed[3],
         .useHeroId5 = placed[4],
         .useHeroId6 = placed[5]},
        [this] { onFed(); }, [this](const Refusal& refusal) { onRefused(refusal); });
    screen_.block(true);
}

void FlagshipLevelUpPage::onFed() {
    screen_.block(false);
    // The exchange hands the sent ids over and leaves `sent_` empty for the next feed.
    l_profile->flagShip->materialsFed(std::exchange(sent_, {}));
    // Only the ids are dropped. The slots are not redrawn here, since `flyMaterial` empties each
    // one as its material takes off.
    selected_.clear();
    const auto hero = screen_.target();
    // Copied now, because the delayed trigger must not depend on the target still being in the
    // store; 0 stands for no target.
    const int templateId = hero ? hero->heroTemplateId : 0;
    screen_.after(kReportDelay,
                  [templateId] { l_guideModel->trigger(GuideCondition::HERO_UPGRADE, templateId); });
}

void FlagshipLevelUpPage::onRefused(const Refusal& refusal) {
    // Fed up to the level cap, the materials are spent as for a plain success.
    if (refusal.is(HeroUpgradeResult::FedToCap)) return onFed();
    screen_.block(false);
    toastRefusal("CG_HERO_UPGRADE_", refusal);
    // Otherwise the target's next update, whatever its cause, would play a feed that did not
    // happen. The selection stays, so the player can try again.
    feeding_ = false;
    sent_.clear();
}

void FlagshipLevelUpPage::addSlot() {
    l_framework->addSlot2Signal(&screen_, g_signal_HERO_UPDATE,
                                [this](const Shared<HeroRecord>& hero) { onTargetUpdate(hero); });
}

void FlagshipLevelUpPage::onTargetUpdate(const Shared<HeroRecord>& hero) {
    if (!hero || hero->id != screen_.targetId() || screen_.page_ != FlagshipUpArgs::Page::LevelUp) return;
    if (feeding_) {
        feeding_ = false;
        playFeed();
    } else if (!screen_.locked()) {
        // An update that comes while the panel is locked is not drawn; the end of the animation
        // reads the store again.
        show();
    }
}

void FlagshipLevelUpPage::playFeed() {
    screen_.view->LoadingBar_2->setPercent(0);
    // Held through all the flights and the bar; each way out of `endFeed` has to release it.
    screen_.lock(true);
    const int oldLevel = baseLevel_;
    const std::size_t count = std::min(parts_, kMostMaterials);
    if (count == 0) {
        // With nothing to fly there is no new glow, but the bar still has to run and the lock to
        // be released.
        endFeed(oldLevel);
        return;
    }
    flyMaterial(0, count);
}

// Empties slot `n` and sends its material off; the hit launches the next. With a `count` of 3 the
// calls are 0, 1 and 2, and the last goes on to `endFeed`.
void FlagshipLevelUpPage::flyMaterial(std::size_t n, std::size_t count) {
    FlagshipUpPanelControl& view = *screen_.view;
    const auto slots = view.all_cailiao();
    Node& page = *view.Node_1;
    slots[n]->logic->updateView(nullptr);
    // Still the level from before the feed, as `baseLevel_` moves on only in `endFeed`.
    const int oldLevel = baseLevel_;
    launchFlight(screen_, page, kEffect, centreIn(page, slots[n]->node()),
                 centreIn(page, view.ship_item->node()), [this, n, count, oldLevel](Armature& armature) {
                     if (n == 0) {
                         // The first stays on the target as its glow until the level has risen.
                         armature.setScale(1);
                         // The flight's handler does not react to this movement, so the glow can
                         // play on until `endFeed` gives it its last one.
                         armature.play("xunhuan");
                         glow_ = &armature;
                     } else {
                         armature.remove();
                     }
                     if (n + 1 < count) {
                         flyMaterial(n + 1, count);
                     } else {
                         endFeed(oldLevel);
                     }
                 });
}

void FlagshipLevelUpPage::endFeed(int oldLevel) {
    const auto hero = screen_.target();
    if (!hero) {
        // Without a target there is nothing to animate, but the panel must not stay locked.
        screen_.lock(false);
        return;
    }
    baseLevel_ = hero->level;
    baseExp_ = static_cast<double>(hero->exp);
    // From level 5 to 6 gives 1, from 5 to 12 gives 3 instead of 7, and a level that has not risen
    // gives 0.
    const auto gained = static_cast<int>(std::clamp(static_cast<long long>(hero->level) - oldLevel, 0LL,
                                                    static_cast<long long>(kMostFullRuns)));
    const double end = levelUpEndPercent(static_cast<double>(hero->exp), hero->level);
    // Asked when the animation ends, not now: another page may have been opened by then, and this
    // one must not be drawn over it.
    const auto onThisPage = [this] { return screen_.page_ == FlagshipUpArgs::Page::LevelUp; };
    DrawUI::runProgressAction({&screen_,
                               [this, onThisPage] {
                                   const auto finish = [this, onThisPage] {
                                       if (Armature* glow = glow_.get()) glow->remove();
                                       if (onThisPage()) show();
                                       screen_.lock(false);
                                   };
                                   Armature* glow = glow_.get();
                                   // Puts the new level on the page before the glow's closing
                                   // movement; `finish` draws it once more afterwards.
                                   if (onThisPage()) show();
                                   if (!glow) {
                                       // No glow means no movement whose end could be heard, so
                                       // the lock has to be released here.
                                       finish();
                                       return;
                                   }
                                   glow->onCompleted({&screen_, [finish](std::string_view) { finish(); }});
                                   glow->play("shengji", Repeat::Once);
                               }},
                              *screen_.view->LoadingBar_1, gained, end);
}

}  // namespace qf
