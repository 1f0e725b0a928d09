/*
 * Hosts two upgrade pages behind tabs and passes the player's input on to them. Opening stores the
 * target's id, then showType selects the tab, switches the layout and lets the page fill itself; a
 * tab tap and a changed target take the same path. The target is kept as an id and looked up in
 * the profile at each use, so target() may give null. The pages share two separate guards: the
 * touch layer that block() shows, and locked_, which lock() sets.
 */
#include "script/quillfen/flagship/logic/FlagshipUpPanelLogic.h"

#include <algorithm>
#include <utility>

#include "platform/armature/EffectLibrary.h"
#include "script/base/util/AudioUtils.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"

namespace qf {
namespace {

constexpr std::string_view kLevelUpEffect = "qijian-shengji";
constexpr std::string_view kStarUpEffect = "qijian-shengxing";
constexpr double kScrollSeconds = 0.3;

}  // namespace

void FlagshipUpPanelLogic::setView() {
    view->show(FlagshipUpPanelControl::Page::None);
    tabs_.bind({view->Button_6, view->Button_7});
    levelUp_.bind();
    starUp_.bind();
    // Loaded with the screen, so that an animation starts without loading.
    for (const std::string_view effect : {kLevelUpEffect, kStarUpEffect}) {
        (void)l_effects->armature(effectStem(effect));
    }
}

void FlagshipUpPanelLogic::addSlot() {
    levelUp_.addSlot();
    // Whatever request it names: a page's own answer that never comes must not hold the panel for good.
    l_framework->addSlot2Signal(this, g_signal_Result_Heard, [this](int /*request*/) { block(false); });
}

void FlagshipUpPanelLogic::updateView(const FlagshipUpArgs& args) {
    heroId_ = args.heroId;
    // Covers the panel's whole node, so that block(true) only has to make the layer visible.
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
    // The layer's visibility is the record of the block itself; there is no flag to keep in step
    // with it.
    return view->touchLayer->visible();
}

void FlagshipUpPanelLogic::block(bool on) {
    view->touchLayer->setVisible(on);
}

// Button_9 needs no call here: its click runs onButton_8Click, which returns while locked_ is set.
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
    // Busy flagships are listed too, and only the present target is left out.
    l_command->createModule(modules::Flagship_UpMaterial,
                            {.listAll = true,
                             .max = 1,
                             .ignore = {heroId_},
                             .clickHandler = {this, &FlagshipUpPanelLogic::changeTarget}});
}

// Takes the first id that the profile still holds: of {7, 9} with 7 gone, 9 becomes the target. An
// empty list, or one with none held, changes nothing.
void FlagshipUpPanelLogic::changeTarget(const std::vector<Long>& ids) {
    const auto chosen = std::ranges::find_if(
        ids, [](Long id) { return l_profile->flagShip->getHeroDateWithId(id) != nullptr; });
    if (chosen == ids.end()) return;
    heroId_ = *chosen;
    showType(page_);
}

}  // namespace qf
