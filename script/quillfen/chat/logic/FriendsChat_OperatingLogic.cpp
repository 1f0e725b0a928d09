/*
 * Offers the actions on the sender of a tapped chat line. draw keeps the line and the relation to
 * its sender, and that relation decides both the caption and the work of the first button: finding
 * the base of a friend or enemy, or writing a mail to anyone else. The other two buttons close the
 * pop-up before they act, while a jump leaves the closing to its departure step.
 */
#include "script/quillfen/chat/logic/FriendsChat_OperatingLogic.h"

#include <algorithm>

#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/chat/model/ChatLines.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/world/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"

namespace qf {
namespace {

/// The jump outlives this pop-up, so what it does refers to no screen.
void leaveForMap() {
    l_framework->closeAllPanel();
    l_command->destoryModule(modules::HomeMain);
}

// The planet's panel opens at once with the record at hand, and the request for the rest follows
// it.
void openPlanet(const Shared<StarRecord>& star) {
    l_command->createModule(modules::PlanetInfo, star);
    // The galaxy's list of stars leaves out what only this star's own answer tells, such as its level.
    l_msgSender->sendMessage(CG_GETSTARINFO, {.starId = star->starId});
}

}  // namespace

// The steps are plain functions that capture nothing of this object, since the departure step
// closes every panel, this one included.
FriendsChat_OperatingLogic::FriendsChat_OperatingLogic()
    : jump_(l_profile->world->jumps(),
            {.refusalKey = "DETECTSTAR_RESULT_4", .onDeparture = leaveForMap, .onArrival = openPlanet}) {}

void FriendsChat_OperatingLogic::setView() {
    Node& root = node();
    root.setAnchor(anchors::kBottomLeft);
    // The pop-up's lower left corner rests on top of the home screen's bottom bar.
    root.setPosition({0, l_global->HOME_BOTTOM_HEIGHT});
}

void FriendsChat_OperatingLogic::draw(const ChatLineArgs& line) {
    shown_ = line;
    if (!line.line) return;
    view->Text_Name->setText(addressee(*line.line));
    Profile_Chat::askForRelationOf(line.line->chatRoleId);
    // Read once per drawing and kept, so the button does what its caption says even if the
    // relation changes while the pop-up is open.
    relation_ = Profile_Chat::getRelationById(line.line->chatRoleId).relation;
    if (relation_ == RoleRelation::Kind::None) {
        view->label_confirm_2->setText(l_lang->getClientText("MAIL_NAME_TEXT_1"));
    } else {
        view->Text_Name->setColor(relationColor(relation_));
        view->label_confirm_2->setText(l_lang->getClientText("CHAT_LOCATE"));
    }
}

void FriendsChat_OperatingLogic::onButton_qwClick() {
    if (!shown_.line) return;
    switch (relation_) {
        case RoleRelation::Kind::Friend: return locate(FriendType::Friend);
        case RoleRelation::Kind::Enemy: return locate(FriendType::Enemy);
        case RoleRelation::Kind::None: return writeMail();
    }
}

// Needs a line in shown_, which onButton_qwClick has checked. The list is read straight after it
// is asked for, and a sender who is not in it at that moment ends the call without a message.
void FriendsChat_OperatingLogic::locate(FriendType list) {
    l_profile->friend_->askForList(list);
    const auto listed = l_profile->friend_->getFriendList(list);
    const auto found = std::ranges::find(listed, shown_.line->chatRoleId, &FriendRecord::roleId);
    if (found == listed.end()) return;
    // A listed player may still have no usable base place; that case is told to the player instead
    // of starting a jump.
    const auto base = baseOf((*found)->galaxyId, (*found)->posZ);
    if (!base) return StarJump::alertBadPlace();
    jump_.start(*base);
}

void FriendsChat_OperatingLogic::writeMail() {
    l_command->createModule(modules::Mail_Editor, {.mType = MailKind::Player,
                                                   .sendName = shown_.line->chatRoleName,
                                                   .targetRoleId = shown_.line->chatRoleId});
}

void FriendsChat_OperatingLogic::onButton_AttackClick() {
    // Copied out before close(), so that nothing after it reads a member of a pop-up that may be
    // gone.
    const auto line = shown_.line;
    close();
    if (!line) return;
    l_command->createModule(modules::Players_Info, PlayerArgs{.roleId = line->chatRoleId,
                                                              .roleName = line->chatRoleName,
                                                              .galaxyId = galaxyOnMap(line->galaxyId)});
}

void FriendsChat_OperatingLogic::onButton_FQClick() {
    // The whole fill is copied, as the callback is needed after close() as well as the line. It
    // may be empty, hence the test.
    const ChatLineArgs line = shown_;
    close();
    if (line.privateChat) line.privateChat(line.line);
}

}  // namespace qf
