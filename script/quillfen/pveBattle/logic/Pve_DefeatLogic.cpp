/*
 * Runs the screen of a lost campaign battle. setView prepares the backdrop and the title, and
 * updateView keeps the result, picks the advice and slides the content in, with the title
 * following. The buttons that leave the screen go through closeWith, which asks the server for the
 * chapter's status and hands the title the step to run once it has gone out. The loss list and the
 * replay open without closing the screen.
 */
#include "script/quillfen/pveBattle/logic/Pve_DefeatLogic.h"

#include "platform/scene/Action.h"
#include "platform/widget/Image.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/DrawUI.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Campaign.h"
#include "script/quillfen/army/Modules.h"
#include "script/quillfen/battle/model/BattleService.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_FlagShip.h"

namespace qf {

namespace {

constexpr double kSlideSeconds = 0.5;
// How far below its resting place the content starts: with a resting y of 300 it rises from 50.
constexpr double kSlideDepth = 250;

}  // namespace

void Pve_DefeatLogic::setView() {
    view->Label_Reason->setVisible(false);
    view->Image_68->setVisible(false);
    // Read here, before updateView moves the content, so that a repeated update starts from the
    // true resting place and not from a point midway in the slide.
    contentY_ = view->Node_Content->position().y;
    l_audioUtils->playEffect(sounds::kDefeat);
    addResultBackdrop(node());
    title_ = std::make_unique<ResultTitle>(*view->Image_68,
                                           DrawUI::getAniFilePath(EFF_TYPE::BATTLE_TYPE, "zhandou-shibai"));
}

void Pve_DefeatLogic::updateView(const AttackPointBackMessage& result) {
    result_ = result;
    // A fleet that came home only needs rest; one that was beaten needs more ships.
    using Advice = Pve_DefeatControl::Advice;
    view->show(result.solderStatus == AttackPointBackMessage::kPlainNote ? Advice::Rest : Advice::Shipyard);
    const bool reason = result.reachLimit == AttackPointBackMessage::kLimitReached;
    view->Label_Reason->setVisible(reason);
    // At the limit with the fleet already back, the ways to the fleet editor and to the flagship
    // are taken away.
    if (reason && result.armyStatus == AttackPointBackMessage::kArmyBack) {
        view->Button_10->setVisible(false);
        view->Button_11->setVisible(false);
    }
    Node& content = *view->Node_Content;
    content.setOpacity(0);
    content.setY(contentY_ - kSlideDepth);
    // The move and the fade run together for half a second, and only then does the title come in.
    content.run(act::sequence(act::parallel(act::moveTo(kSlideSeconds, {content.position().x, contentY_}),
                                            act::fadeIn(kSlideSeconds)),
                              act::call([this] { title_->comeIn(); })));
}

void Pve_DefeatLogic::destoryModule() {
    // The stage panel stayed open under the battle, so it is taken down along with this screen;
    // its own destoryModule removes the cover picture.
    l_command->destoryModule(modules::Pve_LevelInfo);
}

void Pve_DefeatLogic::closeWith(std::function<void()> step) {
    // A point id is the chapter id times 100 plus the stage number, so 100103 gives chapter 1001.
    // Without a result nothing is requested, but the title still goes out and the step still runs.
    if (result_) l_msgSender->sendMessage(CG_GETPOINTSTATUS, {.chapterId = result_->pointId / 100});
    title_->goOut(std::move(step));
}

void Pve_DefeatLogic::onButton_9Click() {
    closeWith([this] {
        l_battle->openShipyardSoon();
        closeAll();
    });
}

void Pve_DefeatLogic::onButton_7Click() {
    l_audioUtils->playEffect(sounds::kButton);
    // Copied into the step by value, so that the step does not read result_ after close().
    const bool armyBack = result_ && result_->armyStatus == AttackPointBackMessage::kArmyBack;
    closeWith([this, armyBack] {
        close();
        if (armyBack) l_battle->closePanelsSoon();
    });
}

void Pve_DefeatLogic::onButton_10Click() {
    // Without a result the id is a default Long, and the step opens the editor only if the store
    // finds a fleet under it.
    const Long armyId = result_ ? result_->armyId : Long{};
    closeWith([this, armyId] {
        closeAll();
        if (auto army = l_profile->army->getArmyDateWithId(armyId))
            l_command->createModule(modules::Army_create, {.army = army});
    });
}

void Pve_DefeatLogic::onButton_11Click() {
    const Long armyId = result_ ? result_->armyId : Long{};
    closeWith([this, armyId] {
        closeAll();
        const auto army = l_profile->army->getArmyDateWithId(armyId);
        // A fleet whose flagship the store does not hold opens nothing, as a missing fleet does.
        if (!army || !l_profile->flagShip->getHeroDateWithId(army->heroId)) return;
        l_command->createModule(modules::FlagshipUpPanel,
                                {.heroId = army->heroId, .type = FlagshipUpArgs::Page::LevelUp});
    });
}

void Pve_DefeatLogic::onButton_8Click() {
    // Hands over the same result that this screen shows, from which the loss list takes its
    // report.
    if (result_) l_command->createModule(modules::Pve_AccateInfo, *result_);
}

void Pve_DefeatLogic::onButton_12Click() {
    l_battle->replayBattle();
}

}  // namespace qf
