/*
 * Labels its buttons by how the player stands towards one other player, and turns a tap into a
 * request to add or remove, sent only after a yes. The relation read in updateView decides both
 * the labels and the branch that a tap takes, so it has to be there before the first tap. Either
 * answer from the server closes the pop-up and shows a toast.
 */
#include "script/quillfen/home/logic/Plyaers_PopLogic.h"

#include "script/base/GlobalConfig.h"
#include "script/base/enum/Enum_Social.h"
#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Friend.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/dialogs/Refusals.h"
#include "script/quillfen/friends/model/AddRefusal.h"
#include "script/stores/Profile_Chat.h"

namespace qf {
namespace {

using Kind = RoleRelation::Kind;

}  // namespace

void Plyaers_PopLogic::setView() {
    Node& root = node();
    // With the anchor at the bottom left, the root's lower edge lies exactly HOME_BOTTOM_HEIGHT
    // above its parent's origin.
    root.setAnchor(anchors::kBottomLeft);
    root.setPosition({0, l_global->HOME_BOTTOM_HEIGHT});
}

void Plyaers_PopLogic::updateView(const PlayerArgs& player) {
    Profile_Chat::askForRelationOf(player.roleId);
    relation_ = Profile_Chat::getRelationById(player.roleId);
    const auto text = [](std::string_view key) { return l_lang->getClientText(key); };
    // Friend and enemy share one field, while blocked is a flag of its own. A blocked friend
    // therefore gets FRIEND_RELATION_4, FRIEND_RELATION_2 and FRIEND_RELATION_6.
    view->Text_hy->setText(
        text(relation_.relation == Kind::Friend ? "FRIEND_RELATION_4" : "FRIEND_RELATION_1"));
    view->Text_dr->setText(
        text(relation_.relation == Kind::Enemy ? "FRIEND_RELATION_5" : "FRIEND_RELATION_2"));
    view->Text_hmd->setText(text(relation_.blocked ? "FRIEND_RELATION_6" : "FRIEND_RELATION_3"));
}

// Friend and enemy exclude each other, so an enemy has to be taken off that list before being
// befriended, and the other way round in onButton_drClick.
void Plyaers_PopLogic::onButton_hyClick() {
    switch (relation_.relation) {
        case Kind::Enemy: return refuse("RELATION_ALERT_2");
        case Kind::None: return add(FriendType::Friend, "ADD_FRIEND_ALERT");
        case Kind::Friend: return remove(FriendType::Friend, "DEL_FRIEND_ALERT");
    }
}

void Plyaers_PopLogic::onButton_drClick() {
    switch (relation_.relation) {
        case Kind::Friend: return refuse("RELATION_ALERT_1");
        case Kind::None: return add(FriendType::Enemy, "ADD_ENEMY_ALERT");
        case Kind::Enemy: return remove(FriendType::Enemy, "DEL_ENEMYH_ALERT");
    }
}

void Plyaers_PopLogic::onButton_hmdClick() {
    // The friend or enemy relation is not looked at, so either can be blocked directly.
    if (relation_.blocked) return remove(FriendType::Black, "DEL_FRIEND_BLACK");
    add(FriendType::Black, "ADD_FRIEND_BLACK");
}

void Plyaers_PopLogic::add(FriendType list, std::string_view question) {
    confirmFirst(question, [this, list] {
        // Adding gives the player's name while removing gives the id, so the argument has to carry
        // both.
        ask(CG_ADDFRIEND, {.friType = toInt(list), .tarRoleName = argu().roleName},
            &Plyaers_PopLogic::onAdded, &Plyaers_PopLogic::onAddRefused);
    });
}

void Plyaers_PopLogic::remove(FriendType list, std::string_view question) {
    confirmFirst(question, [this, list] {
        ask(CG_DELFRIEND, {.friType = toInt(list), .tarRoleId = argu().roleId}, &Plyaers_PopLogic::onRemoved,
            &Plyaers_PopLogic::onRemoveRefused);
    });
}

/// A no closes the pop-up; a yes leaves it open until the answer.
void Plyaers_PopLogic::confirmFirst(std::string_view question, std::function<void()> onYes) {
    // onYes is moved into the callback, which keeps it until the question is answered.
    l_command->createModule(modules::AlertPanel,
                            {.msg = l_lang->getClientText(question, argu().roleName),
                             .callback = {this, [this, onYes = std::move(onYes)](bool yes) {
                                              if (yes) return onYes();
                                              close();
                                          }}});
}

void Plyaers_PopLogic::onAdded() {
    // The answer handlers close first and read no field of the pop-up afterwards.
    close();
    l_QvTipsLabel->alert(l_lang->getClientText("CG_ADDFRIEND_1"), SHOWTYPE::UP);
}

void Plyaers_PopLogic::onAddRefused(const Refusal& refusal) {
    close();
    toastAddRefusal(refusal);
}

// A card underneath that listens for the same answer goes back on it as well.
void Plyaers_PopLogic::onRemoved() {
    close();
    l_QvTipsLabel->alert(l_lang->getClientText("CG_DELFRIEND_1"), SHOWTYPE::UP);
}

void Plyaers_PopLogic::onRemoveRefused(const Refusal& refusal) {
    close();
    toastRefusal("CG_DELFRIEND_", refusal);
}

// No request goes out and the pop-up stays open, so another button can still be tapped.
void Plyaers_PopLogic::refuse(std::string_view key) const {
    l_QvTipsLabel->alert(l_lang->getClientText(key), SHOWTYPE::DOWN);
}

}  // namespace qf
