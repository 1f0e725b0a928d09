/*
 * Runs the menu of further screens, the sound switch and the ways out of the game. Most buttons
 * close the menu and open a module; the sound buttons act in place and redraw themselves through
 * showSoundSwitch(). Both ways out lead to leaveGame(), except where the channel's SDK takes over.
 */
#include "script/quillfen/home/logic/MoreLogic.h"

#include "platform/device/Device.h"
#include "script/base/language/Lang.h"
#include "script/base/sdk/SdkManager.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/Badge.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Friend.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/friends/Modules.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/packs/Modules.h"
#include "script/quillfen/task/Modules.h"
#include "script/settings/PackageDefine.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Friend.h"
#include "script/stores/Profile_Login.h"

namespace qf {
namespace {

void leaveGame() {
    l_profile->login->returnToLogin();
}

}  // namespace

void MoreLogic::setView() {
    // iOS gets no button for activation codes.
    view->Button_code->setVisible(l_device->platform() != Platform::Ios);
    showSoundSwitch();
}

void MoreLogic::requestMsg() {
    // Has the applications fetched, for the friends screen that is one tap away.
    l_profile->friend_->askForList(FriendType::Apply);
    l_msgSender->sendMessage(CG_GETAPPLYNUM);
}

void MoreLogic::addSlot() {
    // The friends screen asks too.
    hear(CG_GETAPPLYNUM, &MoreLogic::setApplyNum);
}

void MoreLogic::setApplyNum(const GetApplyNumBackMessage& message) {
    showBadge(*view->Image_apply, *view->Text_apply, message.num);
}

void MoreLogic::showSoundSwitch() {
    // Read back from the audio utilities each time, so the buttons follow the real state. The
    // visible one names what a tap will do: Button_soundOff while the sound is on.
    const bool on = l_audioUtils->isSoundOpen();
    view->Button_soundOff->setVisible(on);
    view->Button_soundOn->setVisible(!on);
}

void MoreLogic::onButton_friendsClick() {
    close();
    l_command->createModule(modules::Friends_List);
}

void MoreLogic::onButton_33Click() {
    close();
    l_command->createModule(modules::Task);
}

void MoreLogic::onButton_sevenClick() {
    // closeAll() here and for the push switches, where the friends, task and code buttons use
    // close().
    closeAll();
    l_command->createModule(modules::Packs_Seven);
}

void MoreLogic::onButton_pushClick() {
    closeAll();
    l_command->createModule(modules::Message_Inform);
}

void MoreLogic::onButton_codeClick() {
    close();
    l_command->createModule(modules::Packs_Activation);
}

void MoreLogic::onButton_soundOffClick() {
    l_audioUtils->muteSound();
    showSoundSwitch();
}

void MoreLogic::onButton_soundOnClick() {
    l_audioUtils->openSound();
    showSoundSwitch();
}

void MoreLogic::onButton_returnClick() {
    // On other channels this goes back to the login at once, without asking. On kVivo the player
    // confirms first, and the SDK then handles the exit instead of leaveGame().
    if (l_packageDefine->g_channelid != Channel::kVivo) return leaveGame();
    confirm(this, l_lang->getClientText("LEAVE_GAME_ALERT"), [] { l_sdk->callStaticMethod("vivoExitGame"); });
}

void MoreLogic::onButton_logoutClick() {
    const std::string& channel = l_packageDefine->g_channelid;
    // These two channels skip the SDK's logout and return to the login directly. For the rest,
    // leaveGame() is handed to the SDK as the callback, tied to the login store and not to this
    // menu.
    if (channel == Channel::kOppo || channel == Channel::kVivo) return leaveGame();
    // A channel's SDK may answer after the menu has been closed.
    l_sdk->logout({l_profile->login, leaveGame});
}

}  // namespace qf
