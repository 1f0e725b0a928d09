#include "script/quillfen/flagship/logic/FlagshipUpPanelLogic.h"

#include <algorithm>
#include <cmath>

#include "platform/armature/EffectLibrary.h"
#include "platform/scene/Director.h"
#include "platform/widget/Image.h"
#include "platform/widget/LoadingBar.h"
#include "script/base/enum/Enum_Item.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/base/util/Number.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/mvc/framework/Framework.h"
#include "script/mvc/instance/command/Command.h"
#include "script/mvc/instance/model/MsgSendAndRevFunc.h"
#include "script/mvc/instance/model/cfg2profile/Cfg2Profile.h"
#include "script/mvc/instance/model/profile/GuideModel.h"
#include "script/mvc/instance/model/profile/Profile.h"
#include "script/mvc/instance/model/profile/Profile_FlagShip.h"
#include "script/mvc/instance/model/signal/Signal_FlagShip.h"
#include "script/network/client2server/Hero.h"
#include "script/quillfen/common/Confirm.h"
#include "script/quillfen/common/Refusals.h"
#include "script/quillfen/flagship/logic/Flagship_Small_Item2Logic.h"
#include "script/quillfen/flagship/logic/Flagship_Small_ItemLogic.h"
#include "script/quillfen/flagship/logic/Flagship_itemLogic.h"
#include "script/quillfen/flagship/model/CardLook.h"
#include "script/quillfen/flagship/model/Feeding.h"
#include "script/quillfen/flagship/model/UpgradeResults.h"
#include "script/quillfen/tools/DrawUI.h"

namespace qf {
namespace {

constexpr std::string_view kLevelUpEffect = "qijian-shengji";
constexpr std::string_view kStarUpEffect = "qijian-shengxing";
constexpr std::string_view kFlash = "image/panel/baitu.jpg";
constexpr double kScrollSeconds = 0.3;
constexpr double kBlinkSeconds = 1;
constexpr double kFlightSeconds = 0.2;
constexpr double kFlashIn = 0.2;
constexpr double kFlashOut = 1;
constexpr double kQuickUpLock = 1;
constexpr double kGuideDelay = 1.0 / 30;
constexpr double kLaunchScale = 0.5;
constexpr double kBlazeScale = 2;
constexpr int kMostFullRuns = 3;
constexpr Vec2 kLevelOrigin{30, 12};
constexpr Vec2 kLevelStep{20, 0};
constexpr int kBlinkTag = 7;

void blink(Text& text) {
    text.stopActions(kBlinkTag);
    text.setOpacity(0);
    text.run(act::forever(act::sequence(act::fadeIn(kBlinkSeconds), act::fadeOut(kBlinkSeconds))), kBlinkTag);
}

void stopBlink(Text& text) {
    text.stopActions(kBlinkTag);
    text.setOpacity(Node::kOpaque);
    text.setText("");
}

void toast(std::string_view key) {
    l_QvTipsLabel->alert(l_lang->getClientText(key), SHOWTYPE::DOWN);
}

/// The centre of a node in the space of `page`.
Vec2 centreIn(const Node& page, const Node& node) {
    return page.pointFromScene(node.sceneBounds().center());
}

}  // namespace

void FlagshipUpPanelLogic::setView() {
    for (Node* page : view->all_Node()) {
        page->setVisible(false);
    }
    auto& flash = node().add<Image>(kFlash);
    flash.setAnchor({0, 0});
    flash.setTouchable(false);
    flash.setVisible(false);
    flash_ = &flash;
    for (auto* slot : {view->cailiao_1, view->cailiao_2, view->cailiao_3, view->cailiao_4, view->cailiao_5,
                       view->cailiao_6}) {
        slot->logic->setClickHandler({this, &FlagshipUpPanelLogic::openMaterials});
    }
    // Loaded with the screen, so that an animation starts without loading.
    for (const std::string_view effect : {kLevelUpEffect, kStarUpEffect}) {
        (void)l_effects->armature(effectStem(effect));
    }
}

void FlagshipUpPanelLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_HERO_UPDATE, &FlagshipUpPanelLogic::onHeroUpdate);
}

void FlagshipUpPanelLogic::updateView(const FlagshipUpArgs& args) {
    heroId_ = args.heroId;
    view->touchLayer->setSize(node().size());
    view->touchLayer->setPosition({0, 0});
    showType(args.type);
}

Shared<HeroRecord> FlagshipUpPanelLogic::target() const {
    return l_profile->flagShip->getHeroDateWithId(heroId_);
}

Records<HeroRecord> FlagshipUpPanelLogic::selectedRecords() const {
    // A flagship that has left the store since it was chosen is no longer counted.
    Records<HeroRecord> records;
    for (const Long id : selected_) {
        if (auto hero = l_profile->flagShip->getHeroDateWithId(id)) records.push_back(std::move(hero));
    }
    return records;
}

bool FlagshipUpPanelLogic::blocked() const {
    return view->touchLayer->visible();
}

void FlagshipUpPanelLogic::block(bool on) {
    view->touchLayer->setVisible(on);
}

void FlagshipUpPanelLogic::switchTab(Page page) {
    l_audioUtils->playEffect("BUTTON.mp3");
    selected_.clear();
    showType(page);
}

void FlagshipUpPanelLogic::showType(Page page) {
    const bool levelUp = page == Page::LevelUp;
    view->Button_6->setTouchable(!levelUp);
    view->Button_6->setHighlighted(levelUp);
    view->Button_7->setTouchable(levelUp);
    view->Button_7->setHighlighted(!levelUp);
    view->Node_1->setVisible(levelUp);
    view->Panel_function1->setVisible(levelUp);
    view->Node_2->setVisible(!levelUp);
    view->Panel_function2->setVisible(!levelUp);
    view->ScrollView_1->scrollToTop(kScrollSeconds);
    page_ = page;
    if (levelUp) {
        showLevelUp();
    } else {
        showStarUp();
    }
}

void FlagshipUpPanelLogic::showLevelUp() {
    const auto hero = target();
    selected_.clear();
    applySelection({});
    if (!hero) return;
    // The base is the store's whenever the page is drawn: items may have raised the level meanwhile.
    baseLevel_ = hero->level;
    baseExp_ = static_cast<double>(hero->exp);
    showDigits(*view->biglv, kLevelDigits, hero->level, kLevelOrigin, kLevelStep);
    view->number_1->setText(numberText(static_cast<double>(hero->hp)));
    view->Text_41->setText(numberText(hero->tonnage));
    view->Max_Level->setText(std::to_string(hero->maxLevel));
    view->ship_item->logic->updateView({.hero = hero});
    view->number->setText(numberText(static_cast<double>(hero->exp)) + "/" + numberText(hero->maxexp));
    view->LoadingBar_1->setPercent(barPercent(static_cast<double>(hero->exp), hero->maxexp));
    view->LoadingBar_2->setPercent(0);
}

void FlagshipUpPanelLogic::clearPreviewTexts() {
    view->LoadingBar_2->setPercent(0);
    stopBlink(*view->ex_number);
    stopBlink(*view->Text_37);
}

void FlagshipUpPanelLogic::applySelection(const std::vector<Long>& ids) {
    selected_ = ids;
    const Records<HeroRecord> materials = selectedRecords();
    parts_ = materials.size();
    const std::array slots{view->cailiao_1, view->cailiao_2, view->cailiao_3,
                           view->cailiao_4, view->cailiao_5, view->cailiao_6};
    for (std::size_t n = 0; n < slots.size(); ++n) {
        slots[n]->logic->updateView(n < materials.size() ? materials[n] : nullptr);
    }
    const auto hero = target();
    if (materials.empty() || !hero) {
        clearPreviewTexts();
        return;
    }
    const double gained = feedExperience(*hero, materials);
    const LevelReached reached = reachedLevel(baseLevel_, baseExp_, hero->maxLevel, gained);
    view->ex_number->setText("+" + numberText(gained));
    view->Text_37->setText("Lv." + std::to_string(reached.level));
    view->LoadingBar_2->setPercent(
        reached.level > hero->level ? 100 : barPercent(reached.leftover, experienceOfLevel(reached.level)));
    blink(*view->ex_number);
    blink(*view->Text_37);
}

void FlagshipUpPanelLogic::openMaterials(Flagship_Small_Item2Logic& /*slot*/) {
    if (locked_) return;
    l_command->createModule(modules::Flagship_UpMaterial,
                            {.max = static_cast<int>(kMostMaterials),
                             .ignore = {heroId_},
                             .selectedShip = selected_,
                             .clickHandler = {this, &FlagshipUpPanelLogic::applySelection}});
}

void FlagshipUpPanelLogic::onButton_8Click() {
    if (locked_) return;
    l_command->createModule(modules::Flagship_UpMaterial,
                            {.listAll = true,
                             .max = 1,
                             .ignore = {heroId_},
                             .clickHandler = {this, &FlagshipUpPanelLogic::changeTarget}});
}

void FlagshipUpPanelLogic::changeTarget(const std::vector<Long>& ids) {
    const auto chosen = std::ranges::find_if(
        ids, [](Long id) { return l_profile->flagShip->getHeroDateWithId(id) != nullptr; });
    if (chosen == ids.end()) return;
    heroId_ = *chosen;
    showType(page_);
}

void FlagshipUpPanelLogic::onButton_11Click() {
    if (locked_) return;
    l_audioUtils->playEffect("BUTTON.mp3");
    const auto picked = l_profile->flagShip->hasHeroList()
                            ? autoPick(heroId_, l_profile->flagShip->getHeroList())
                            : std::vector<Long>{};
    if (picked.empty()) {
        toast("AUTO_SELECT_FLAGSHIP_NO");
        return;
    }
    applySelection(picked);
}

void FlagshipUpPanelLogic::onButton_UpClick() {
    const auto hero = target();
    if (!hero || blocked()) return;
    if (hero->level >= hero->maxLevel) {
        const bool nextStar = l_cfg2profile->hero_Hero.getAfterStarup<int>(hero->heroTemplateId) > 0;
        toast(nextStar ? "CG_LEVEL_UP_FLAGSHIP_3" : "CG_LEVEL_UP_FLAGSHIP_4");
        return;
    }
    const Records<HeroRecord> materials = selectedRecords();
    if (materials.empty()) {
        toast("CG_LEVEL_UP_FLAGSHIP_2");
        return;
    }
    const bool stronger = std::ranges::any_of(materials, [&](const auto& m) { return m->star > hero->star; });
    if (stronger) {
        confirm(this, l_lang->getClientText("CG_LEVEL_UP_FLAGSHIP_1"), [this] { sendUpgrade(); });
        return;
    }
    sendUpgrade();
}

void FlagshipUpPanelLogic::sendUpgrade() {
    const Records<HeroRecord> materials = selectedRecords();
    if (materials.empty() || blocked()) return;
    std::array<Long, kMostMaterials> places{};
    deletTab_.clear();
    for (std::size_t n = 0; n < materials.size() && n < places.size(); ++n) {
        places[n] = materials[n]->id;
        deletTab_.push_back(materials[n]->id);
    }
    l_audioUtils->playEffect("BUTTON.mp3");
    isUpLevel_ = true;
    ask(CG_HERO_UPGRADE,
        {.heroId = heroId_,
         .useHeroId1 = places[0],
         .useHeroId2 = places[1],
         .useHeroId3 = places[2],
         .useHeroId4 = places[3],
         .useHeroId5 = places[4],
         .useHeroId6 = places[5]},
        &FlagshipUpPanelLogic::onUpgraded, &FlagshipUpPanelLogic::onUpgradeRefused);
    block(true);
}

void FlagshipUpPanelLogic::onButton_quickUpClick() {
    const auto hero = target();
    if (!hero) return;
    if (hero->level >= hero->maxLevel) {
        toast("FLAGSHIP_PARAM_ALERT_1");
        return;
    }
    Button& button = *view->Button_quickUp;
    button.setTouchable(false);
    button.after(kQuickUpLock, [&button] { button.setTouchable(true); });
    if (l_command->getModuleByName(modules::EquipUsePanel)) l_command->destoryModule(modules::EquipUsePanel);
    l_command->createModule(modules::EquipUsePanel, {.itemType = toInt(ItemType::Flagship),
                                                     .itemBranch = toInt(ItemBranch::FlagShip_Exp),
                                                     .hasLimit = false,
                                                     .heroId = heroId_});
}

void FlagshipUpPanelLogic::onUpgraded() {
    block(false);
    for (const Long id : deletTab_) {
        l_profile->flagShip->deleteHeroById(id);
    }
    deletTab_.clear();
    selected_.clear();
    const int templateId = target() ? target()->heroTemplateId : 0;
    after(kGuideDelay, [templateId] { l_guideModel->trigger(GuideCondition::HERO_UPGRADE, templateId); });
}

void FlagshipUpPanelLogic::onUpgradeRefused(const Refusal& refusal) {
    // Fed up to the level cap, the materials are spent as for a plain success.
    if (refusal.is(HeroUpgradeResult::FedToCap)) return onUpgraded();
    block(false);
    toastRefusal("CG_HERO_UPGRADE_", refusal);
    isUpLevel_ = false;
    deletTab_.clear();
}

void FlagshipUpPanelLogic::onHeroUpdate(const Shared<HeroRecord>& hero) {
    if (!hero || hero->id != heroId_ || page_ != Page::LevelUp) return;
    if (isUpLevel_) {
        isUpLevel_ = false;
        showUpLvArmature();
    } else if (!locked_) {
        showLevelUp();
    }
}

void FlagshipUpPanelLogic::lock(bool locked) {
    locked_ = locked;
    view->Button_8->setTouchable(!locked);
    view->Button_11->setTouchable(!locked);
}

Armature& FlagshipUpPanelLogic::launch(Node& page, std::string_view effect, Vec2 from, Vec2 to,
                                       std::function<void(Armature&)> onHit) {
    auto& armature = page.add<Armature>(effectStem(effect));
    armature.setPosition(from);
    armature.setScale(kLaunchScale);
    armature.onCompleted({&armature, [&armature, to, onHit = std::move(onHit)](std::string_view movement) {
                              if (movement == "zhunbei") {
                                  armature.play("feixing", Repeat::Once);
                                  armature.run(act::moveTo(kFlightSeconds, to));
                              } else if (movement == "feixing") {
                                  armature.play("mingzhong", Repeat::Once);
                              } else if (movement == "mingzhong") {
                                  onHit(armature);
                              }
                          }});
    armature.play("zhunbei", Repeat::Once);
    return armature;
}

void FlagshipUpPanelLogic::showUpLvArmature() {
    view->LoadingBar_2->setPercent(0);
    lock(true);
    const int oldLevel = baseLevel_;
    const std::size_t count = std::min(parts_, kMostMaterials);
    if (count == 0) {
        endLevelUp(oldLevel);
        return;
    }
    flyMaterial(0, count);
}

void FlagshipUpPanelLogic::flyMaterial(std::size_t n, std::size_t count) {
    const std::array slots{view->cailiao_1, view->cailiao_2, view->cailiao_3,
                           view->cailiao_4, view->cailiao_5, view->cailiao_6};
    Node& page = *view->Node_1;
    slots[n]->logic->updateView(nullptr);
    const int oldLevel = baseLevel_;
    launch(page, kLevelUpEffect, centreIn(page, slots[n]->node()), centreIn(page, view->ship_item->node()),
           [this, n, count, oldLevel](Armature& armature) {
               if (n == 0) {
                   // The first stays on the target as its glow until the level has risen.
                   armature.setScale(1);
                   armature.play("xunhuan");
                   glow_ = &armature;
               } else {
                   armature.remove();
               }
               if (n + 1 < count) {
                   flyMaterial(n + 1, count);
               } else {
                   endLevelUp(oldLevel);
               }
           });
}

void FlagshipUpPanelLogic::endLevelUp(int oldLevel) {
    const auto hero = target();
    if (!hero) {
        lock(false);
        return;
    }
    baseLevel_ = hero->level;
    baseExp_ = static_cast<double>(hero->exp);
    const auto gained = static_cast<int>(std::clamp(static_cast<long long>(hero->level) - oldLevel, 0LL,
                                                    static_cast<long long>(kMostFullRuns)));
    const double end = levelUpEndPercent(static_cast<double>(hero->exp), hero->level);
    DrawUI::runProgressAction({this,
                               [this] {
                                   const auto finish = [this] {
                                       if (Armature* glow = glow_.get()) glow->remove();
                                       if (page_ == Page::LevelUp) showLevelUp();
                                       lock(false);
                                   };
                                   Armature* glow = glow_.get();
                                   if (page_ == Page::LevelUp) showLevelUp();
                                   if (!glow) {
                                       finish();
                                       return;
                                   }
                                   glow->onCompleted({this, [finish](std::string_view) { finish(); }});
                                   glow->play("shengji", Repeat::Once);
                               }},
                              *view->LoadingBar_1, gained, end);
}

void FlagshipUpPanelLogic::showStarUp() {
    selected_.clear();
    const auto hero = target();
    preview_ = nullptr;
    const std::array slots{view->cailiao2_1, view->cailiao2_2, view->cailiao2_3, view->cailiao2_4,
                           view->cailiao2_5};
    for (auto* slot : slots) {
        slot->logic->updateView(nullptr);
    }
    if (!hero) return;
    view->ship_item_1->logic->updateView({.hero = hero});
    view->qiangdu_number_1->setText(numberText(static_cast<double>(hero->hp)));
    view->dunwei_number_1->setText(numberText(hero->tonnage));
    view->info->setText(l_lang->getClientText("FLAGSHIP_STAR_COPIES", hero->name));
    preview_ = starUpPreview(*hero);
    view->Node_preview->setVisible(preview_ != nullptr);
    view->Node_previewStats->setVisible(preview_ != nullptr);
    if (!preview_) {
        toast("FLAGSHIP_STAR_MAX");
        return;
    }
    view->ship_item_2->logic->updateView({.hero = preview_});
    view->qiangdu_number_2->setText(numberText(std::floor(preview_->maxhp)));
    view->dunwei_number_2->setText(numberText(preview_->tonnage));
    Records<HeroRecord> copies = copiesOf(*hero, l_profile->flagShip->getHeroList());
    std::erase_if(copies, [this](const auto& copy) { return std::ranges::count(givenUp_, copy->id) > 0; });
    for (std::size_t n = 0; n < slots.size() && n < copies.size(); ++n) {
        slots[n]->logic->updateView(copies[n]);
        selected_.push_back(copies[n]->id);
    }
}

void FlagshipUpPanelLogic::onButton_10Click() {
    if (!preview_) return;
    if (l_command->getModuleByName(modules::Ship_Info)) l_command->destoryModule(modules::Ship_Info);
    l_command->createModule(modules::Ship_Info, preview_);
}

void FlagshipUpPanelLogic::onButton_upClassClick() {
    const auto hero = target();
    if (!hero || blocked()) return;
    if (l_cfg2profile->hero_Hero.getAfterStarup<int>(hero->heroTemplateId) <= 0) {
        toast("CG_LEVEL_UP_FLAGSHIP_7");
        return;
    }
    if (hero->level < hero->maxLevel) {
        toast("CG_LEVEL_UP_FLAGSHIP_6");
        return;
    }
    const Records<HeroRecord> copies = selectedRecords();
    if (copies.size() < kStarUpCopies) {
        toast("CG_LEVEL_UP_FLAGSHIP_5");
        view->ScrollView_1->scrollToBottom(kScrollSeconds);
        return;
    }
    std::array<Long, kStarUpCopies> places{};
    deletTab_.clear();
    for (std::size_t n = 0; n < places.size(); ++n) {
        places[n] = copies[n]->id;
        deletTab_.push_back(copies[n]->id);
    }
    ask(CG_HERO_STARUP,
        {.heroId = heroId_,
         .useHeroId1 = places[0],
         .useHeroId2 = places[1],
         .useHeroId3 = places[2],
         .useHeroId4 = places[3],
         .useHeroId5 = places[4]},
        &FlagshipUpPanelLogic::onStarredUp, &FlagshipUpPanelLogic::onStarUpRefused);
    block(true);
}

void FlagshipUpPanelLogic::onStarredUp(const CommonResultMsgMessage& answer) {
    block(false);
    givenUp_.insert(givenUp_.end(), deletTab_.begin(), deletTab_.end());
    deletTab_.clear();
    l_msgSender->sendMessage(CG_GET_HERO_LIST);
    showStarUpArmature();
    l_QvTipsLabel->alertResult("CG_HERO_STARUP_", answer.result);
}

void FlagshipUpPanelLogic::onStarUpRefused(const Refusal& refusal) {
    block(false);
    toastRefusal("CG_HERO_STARUP_", refusal);
    deletTab_.clear();
}

void FlagshipUpPanelLogic::showStarUpArmature() {
    lock(true);
    flyCopy(0);
}

void FlagshipUpPanelLogic::flyCopy(std::size_t n) {
    const std::array slots{view->cailiao2_1, view->cailiao2_2, view->cailiao2_3, view->cailiao2_4,
                           view->cailiao2_5};
    Node& page = *view->Node_2;
    slots[n]->logic->updateView(nullptr);
    Armature& copy = launch(
        page, kStarUpEffect, centreIn(page, slots[n]->node()), centreIn(page, view->ship_item_1->node()),
        [this, n, count = slots.size()](Armature& armature) {
            armature.setScale(kBlazeScale);
            // Each blaze goes when it has burnt out; the last goes at full white.
            armature.onCompleted({&armature, [&armature](std::string_view) { armature.remove(); }});
            armature.play("fangda", Repeat::Once);
            if (n + 1 < count) {
                flyCopy(n + 1);
            } else {
                flashWhite();
            }
        });
    lastCopy_ = &copy;
}

void FlagshipUpPanelLogic::flashWhite() {
    Image& flash = *flash_;
    flash.setPosition(node().pointFromScene({0, 0}));
    flash.setFixedSize(l_director->screenSize());
    flash.setOpacity(0);
    flash.setVisible(true);
    flash.run(act::sequence(act::fadeIn(kFlashIn), act::call([this] {
                                if (Armature* last = lastCopy_.get()) last->remove();
                                if (page_ == Page::StarUp) showStarUp();
                                lock(false);
                            }),
                            act::fadeOut(kFlashOut), act::hide()));
}

}  // namespace qf
