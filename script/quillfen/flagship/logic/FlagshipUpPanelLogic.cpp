#include "script/quillfen/flagship/logic/FlagshipUpPanelLogic.h"

#include <algorithm>
#include <utility>

#include "platform/armature/EffectLibrary.h"
#include "platform/scene/Director.h"
#include "platform/widget/Image.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Hero.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/flagship/model/FeedPreview.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"

namespace qf {
namespace {

constexpr std::string_view kLevelUpEffect = "qijian-shengji";
constexpr std::string_view kStarUpEffect = "qijian-shengxing";
constexpr std::string_view kFlash = "image/panel/baitu.jpg";
constexpr double kScrollSeconds = 0.3;
constexpr double kFlashIn = 0.2;
constexpr double kFlashOut = 1;

}  // namespace

void FlagshipUpPanelLogic::setView() {
    view->show(FlagshipUpPanelControl::Page::None);
    tabs_.bind({view->Button_6, view->Button_7});
    auto& flash = node().add<Image>(kFlash);
    flash.setAnchor({0, 0});
    flash.setTouchable(false);
    flash.setVisible(false);
    flash_ = &flash;
    levelUp_.bind();
    // Loaded with the screen, so that an animation starts without loading.
    for (const std::string_view effect : {kLevelUpEffect, kStarUpEffect}) {
        (void)l_effects->armature(effectStem(effect));
    }
}

void FlagshipUpPanelLogic::addSlot() {
    levelUp_.addSlot();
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

const std::vector<Long>& FlagshipUpPanelLogic::selection() const {
    return page_ == Page::LevelUp ? levelUp_.selection() : starUp_.selection();
}

bool FlagshipUpPanelLogic::blocked() const {
    return view->touchLayer->visible();
}

void FlagshipUpPanelLogic::block(bool on) {
    view->touchLayer->setVisible(on);
}

void FlagshipUpPanelLogic::lock(bool locked) {
    locked_ = locked;
    view->Button_8->setTouchable(!locked);
    view->Button_11->setTouchable(!locked);
}

void FlagshipUpPanelLogic::switchTab(Page page) {
    l_audioUtils->playEffect(sounds::kButton);
    showType(page);
}

void FlagshipUpPanelLogic::showType(Page page) {
    const bool levelUp = page == Page::LevelUp;
    tabs_.select(levelUp ? 0 : 1);
    using Control = FlagshipUpPanelControl;
    view->show(levelUp ? Control::Page::LevelUp : Control::Page::StarUp);
    view->show(levelUp ? Control::Actions::LevelUp : Control::Actions::StarUp);
    view->ScrollView_1->scrollToTop(kScrollSeconds);
    page_ = page;
    if (levelUp) {
        levelUp_.show();
    } else {
        starUp_.show();
    }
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

void FlagshipUpPanelLogic::sendStarUp(const std::vector<Long>& copies) {
    sent_ = copies;
    const auto placed = materialPlaces<kStarUpCopies>(copies);
    ask(CG_HERO_STARUP,
        {.heroId = heroId_,
         .useHeroId1 = placed[0],
         .useHeroId2 = placed[1],
         .useHeroId3 = placed[2],
         .useHeroId4 = placed[3],
         .useHeroId5 = placed[4]},
        &FlagshipUpPanelLogic::onStarredUp, &FlagshipUpPanelLogic::onStarUpRefused);
    block(true);
}

void FlagshipUpPanelLogic::onStarredUp(const CommonResultMsgMessage& answer) {
    block(false);
    const std::vector<Long> copies = std::exchange(sent_, {});
    l_msgSender->sendMessage(CG_GET_HERO_LIST);
    starUp_.raised(copies);
    l_QvTipsLabel->alertResult("CG_HERO_STARUP_", answer.result);
}

void FlagshipUpPanelLogic::onStarUpRefused(const Refusal& refusal) {
    block(false);
    toastRefusal("CG_HERO_STARUP_", refusal);
    sent_.clear();
}

void FlagshipUpPanelLogic::flashWhite(Callback<void()> atFull) {
    Image& flash = *flash_;
    flash.setPosition(node().pointFromScene({0, 0}));
    flash.setFixedSize(l_director->screenSize());
    flash.setOpacity(0);
    flash.setVisible(true);
    flash.run(act::sequence(act::fadeIn(kFlashIn), act::call([atFull = std::move(atFull)] { atFull(); }),
                            act::fadeOut(kFlashOut), act::hide()));
}

}  // namespace qf
