/*
 * Fills the callback slots of the stores, the tips label and the message sender with functions
 * that open, close or query screens, so that those objects can raise a screen without naming its
 * module. Each hook is paired with the owner passed in. l_profile, l_QvTipsLabel and l_msgSender
 * are dereferenced while the hooks are installed, so they must be set by then; l_command,
 * l_framework and l_lang are read only when a hook runs. The tutorial is wired separately, through
 * signals rather than hooks.
 */
#include "script/game/StoreHooks.h"

#include "platform/device/Device.h"
#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/ScreenSignals.h"
#include "script/framework/command/Command.h"
#include "script/framework/control/BaseLogic.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Role.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/login/Modules.h"
#include "script/quillfen/packs/Modules.h"
#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/recharge/Modules.h"
#include "script/quillfen/ship/Modules.h"
#include "script/quillfen/world/Modules.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Login.h"
#include "script/stores/Profile_Mail.h"
#include "script/stores/Profile_Packs.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/Profile_World.h"

namespace qf {
namespace {

void offerRecharge(Owner& owner, const std::string& question) {
    const auto onAnswer = [](bool confirmed) {
        if (confirmed) l_command->createModule(modules::Recharge);
    };
    l_command->createModule(modules::AlertPanel, {.msg = question, .callback = {&owner, onAnswer}});
}

void offerSpeedUp(Owner& owner, const std::string& question, const Shared<QueueRecord>& job) {
    // The shared handle is copied into the lambda, because `job` is the caller's reference and the
    // answer can come after that has gone.
    const auto onAnswer = [job](bool confirmed) {
        if (confirmed) l_command->createModule(modules::Accelerate, {.queue = job});
    };
    l_command->createModule(
        modules::AlertPanel,
        {.msg = question, .confirm = l_lang->getClientText("TASK_BUTTON_5"), .callback = {&owner, onAnswer}});
}

// Takes just a text, so that it can be assigned as it stands to the hooks for a refused login, a
// missing permission and a busy scan.
void warn(const std::string& text) {
    l_QvTipsLabel->alert(text, SHOWTYPE::DOWN);
}

// A module whose scene has ended counts as closed here, since getModuleByName gives null for it.
bool shown(std::string_view module) {
    return l_command->getModuleByName(module) != nullptr;
}

// The answer handler takes no confirmed flag, unlike the offers above: answering leads to logout
// and exit. An empty reason is replaced by the GAME_UNUSUAL text.
void tellSentAway(Owner& owner, const std::string& reason) {
    const auto leave = [] {
        l_msgSender->sendMessage(CG_LOGOUT_MESSAGE);
        l_device->exit();
    };
    l_command->createQuestion(modules::AlertPanel,
                              {.msg = reason.empty() ? l_lang->getClientText("GAME_UNUSUAL") : reason,
                               .callback = {&owner, leave}});
}

void installLoginStoreHooks(Owner& owner) {
    Profile_Login& login = *l_profile->login;
    login.closeAllScreens = {&owner, [] {
                                 // Screens and the questions raised through createQuestion are
                                 // cleared by separate calls, so a full clearing needs both.
                                 l_command->destoryModuleAll();
                                 l_command->dropQuestions();
                             }};
    login.loginScreenShown = {&owner, [] { return shown(modules::Login); }};
    login.tellSentAway = {&owner, [&owner](const std::string& reason) { tellSentAway(owner, reason); }};
    login.warnLoginRefused = {&owner, warn};
}

// From the home screen, showWorld(7) closes the panels, removes HomeMain and opens the world with
// 7. With the world already open, showWorld(9) only closes the panels: the 9 is not used, and the
// open map is kept.
void showWorld(int galaxyId) {
    l_framework->closeAllPanel();
    if (l_command->getModuleByName(modules::World)) return;
    l_command->destoryModule(modules::HomeMain);
    l_command->createModule(modules::World, galaxyId);
}

}  // namespace

void installStoreHooks(Owner& owner) {
    // The lambda holds the owner by reference as well as being tied to it, because the panel it
    // opens needs the same owner for its own answer.
    l_profile->role->offerRecharge = {
        &owner, [&owner](const std::string& question) { offerRecharge(owner, question); }};
    l_profile->queue->offerSpeedUp = {&owner,
                                      [&owner](const std::string& question, const Shared<QueueRecord>& job) {
                                          offerSpeedUp(owner, question, job);
                                      }};
    l_profile->world->showWorld = {&owner, showWorld};
    // The list arrives by value and is moved on, which spares a second copy of the entries.
    l_QvTipsLabel->openRewards = {&owner, [](std::vector<RewardEntry> items) {
                                      l_command->createModule(modules::Receive, std::move(items));
                                  }};
    l_QvTipsLabel->shutRewards = {&owner, [] {
                                      // getLogic gives null when no reward popup is open, and the
                                      // request to shut it then does nothing.
                                      if (auto* popup = l_command->getLogic<RewardPopup>(modules::Receive))
                                          popup->shut();
                                  }};
    l_profile->mail->warnMailboxFull = {&owner, [](const std::string& warning) {
                                            l_command->createQuestion(modules::AlertPanel, {.msg = warning});
                                        }};
    l_profile->ship->showDesigner = {
        &owner, [](const WireSoldierTemplate& design) { l_command->createModule(modules::Drawing, design); }};
    // The text is looked up when the hook runs, not when it is installed, so l_lang need not be
    // ready before then.
    l_msgSender->onUnsendable = {
        &owner, [] { l_QvTipsLabel->alert(l_lang->getClientText("MESSAGE_TOO_LONG"), SHOWTYPE::DOWN); }};
    l_profile->packs->showSevenDayGifts = {&owner, [] {
                                               // The panels are closed before the gifts open, so
                                               // that the new screen cannot be among those closed.
                                               l_framework->closeAllPanel();
                                               l_command->createModule(modules::Packs_Seven);
                                           }};
    l_profile->packs->sevenDayGiftsShown = {&owner, [] { return shown(modules::Packs_Seven); }};
    l_profile->union_->warnNoPermission = {&owner, warn};
    l_profile->queue->warnScanBusy = {&owner, warn};
    l_profile->queue->celebrateFinish = {&owner, [](ActionType kind) { l_QvTipsLabel->playEffect(kind); }};
    installLoginStoreHooks(owner);
}

void letGuideFollowScreens(Framework& framework, GuideModel& guide) {
    // Makes one listener for each condition. The listeners outlive this call, so the condition is
    // copied into them, while `guide` still refers to the caller's object; registering them under
    // &guide ties them to its life.
    const auto report = [&guide](GuideCondition condition) {
        return [&guide, condition](const std::string& moduleName) { guide.trigger(condition, moduleName); };
    };
    framework.addSlot2Signal(&guide, g_signal_Panel_Opened, report(GuideCondition::PANEL_OPEN));
    framework.addSlot2Signal(&guide, g_signal_View_Shown, report(GuideCondition::VIEW_SHOW));
    framework.addSlot2Signal(&guide, g_signal_Panel_Closed, report(GuideCondition::PANEL_CLOSE));
    // The guide is asked through its member function whether a step is running, so no start or end
    // of a step has to be reported here.
    framework.holdMapsWhile({&guide, &GuideModel::isStepRunning});
}

}  // namespace qf
